#pragma once
// TNet, the Netlist window: the circuit as text, one line per connected port
// and per component, for reading only. Non-modal; it stays until closed.
#include <QDialog>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

class TNet : public QDialog
{
    Q_OBJECT
public:
    explicit TNet(QWidget* parent = nullptr);
    ~TNet() override;

    // Fills the list and shows the window in front: centred on the screen
    // when it opens, where the user left it when it is open already.
    void ShowLines(const std::vector<std::string>& lines);
    void OKBtnClick();

    QListWidget* ListBox1;
    QPushButton* OKBtn;
};

// The one window, made at start-up.
extern TNet* Net;
