#pragma once
// The dialogs of the S-parameter blocks: the block's measured data as a table,
// Load File, the data's name and the magnitude and angle tolerances. Each edits
// a program-wide working set and copies it into the block's data slot on OK.
#include "editor/ComponentDialog.h"

class QCheckBox;
class QLineEdit;
class QTableWidget;
class TRealEdit;

// Both with the two-port layout, which the file reader fills.
extern T2pdatarray TwoPortWorkingSet;
extern T2pdatarray OnePortWorkingSet;

struct TSBlockForm
{
    const char* name;
    const char* caption;
    int ctype;
    const char* cancelName;
    const char* filter; // as the open dialog's filter, "Description|patterns|..."
    const char* fileName;
    const char* defaultExt;
    T2pdatarray* workingSet;
};

class TSBlockDialog : public TComponentDialog
{
    Q_OBJECT
public:
    TSBlockDialog(QWidget* mainWindow, const TSBlockForm& form);

    QTableWidget* StringGrid1;
    QLineEdit* Edit1;     // the data's name
    QPushButton* BitBtn3; // Load File
    QCheckBox* CheckBox1; // tolerances enabled
    TRealEdit* RealEdit1; // magnitude tolerance, %
    TRealEdit* RealEdit2; // angle tolerance, %
    QPushButton* BitBtn1; // OK
    QPushButton* CancelBtn;

    void BitBtn3Click();
    void BitBtn1Click();
    void CheckBox1Click();
    // The name box and the table from the working set: when the dialog is shown and
    // after a file was loaded, so that a name typed meanwhile stays.
    void FormPaint();

protected:
    void FormShow() override;
    // The block's data set into the working set, and back.
    virtual void LoadWorkingSet(int slot) = 0;
    virtual void StoreWorkingSet(int slot) = 0;
    virtual void ShowRows(int count) = 0;
    void SetColumnWidths(int width, int firstWidth);

    const TSBlockForm form_;
    T2pdatarray& ws_;
};

class Tedit2p : public TSBlockDialog
{
    Q_OBJECT
public:
    explicit Tedit2p(QWidget* mainWindow);
    QPushButton*& BitBtn5 = CancelBtn;

protected:
    void LoadWorkingSet(int slot) override;
    void StoreWorkingSet(int slot) override;
    void ShowRows(int count) override;
};

class TEdit1p : public TSBlockDialog
{
    Q_OBJECT
public:
    explicit TEdit1p(QWidget* mainWindow);
    QPushButton*& BitBtn2 = CancelBtn;

protected:
    void LoadWorkingSet(int slot) override;
    void StoreWorkingSet(int slot) override;
    void ShowRows(int count) override;
};

extern QPointer<Tedit2p> edit2p;
extern QPointer<TEdit1p> Edit1p;
