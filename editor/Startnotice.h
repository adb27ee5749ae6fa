#pragma once
// The start-up notice: a borderless picture on top of everything while the
// windows are created.
#include <QImage>
#include <QWidget>
#include <string>

// The folder of the program file, ending with a path delimiter.
extern std::string ProgramDir;

class Tstartnotice : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 317;
    static constexpr int ClientHeight = 235;
    // 1e-5 of a day.
    static constexpr int CloseMilliseconds = 864;

    explicit Tstartnotice(QWidget* parent = nullptr);
    ~Tstartnotice() override;

    // Shows the notice, lets it draw, and sets ProgramDir.
    void FormCreate();
    // Every close request keeps serving events for 0.864 s, then hides the
    // notice (it is never destroyed here).
    void FormClose();

    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QImage picture_;
};

extern Tstartnotice* startnotice;
