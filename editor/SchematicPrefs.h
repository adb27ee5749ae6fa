#pragma once
// "Schematic Editor Preferences": the editor's colours and switches. A non-modal
// window without OK or Cancel: each colour and switch applies when it is chosen.
#include "core/Environment.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class TDrawingEdit;
class TShape;

class TSchematicPrefs : public QWidget
{
    Q_OBJECT
public:
    explicit TSchematicPrefs(TDrawingEdit& editor, QWidget* parent = nullptr);
    ~TSchematicPrefs() override;

    // Fills the swatches and check boxes from the configuration.
    void FormShow();

    void compclrMouseDown();
    void selcompclrMouseDown();
    void prntcompclrMouseDown();
    void comptextclrMouseDown();
    void selcomptextclrMouseDown();
    void prntcomptextclrMouseDown();
    void WireclrMouseDown();
    void selwireclrMouseDown();
    void prntwireclrMouseDown();
    void gndclrMouseDown();
    void selgndclrMouseDown();
    void prntgndclrMouseDown();
    void portclrMouseDown();
    void selportclrMouseDown();
    void prntportclrMouseDown();
    void PaperclrMouseDown();
    void prntpaperclrMouseDown();
    void GridMouseDown();

    void ChainShortsCtlClick();
    void LastCompClick();
    void ShowGridClick();
    void autoopenbtnClick();

    QGroupBox* GroupBox1; // "Colours"
    TShape* compclr;
    TShape* selcompclr;
    TShape* prntcompclr;
    TShape* comptextclr;
    TShape* selcomptextclr;
    TShape* prntcomptextclr;
    TShape* Wireclr;
    TShape* selwireclr;
    TShape* prntwireclr;
    TShape* gndclr;
    TShape* selgndclr;
    TShape* prntgndclr;
    TShape* portclr;
    TShape* selportclr;
    TShape* prntportclr;
    TShape* Paperclr;
    TShape* prntpaperclr;
    TShape* Grid;
    QCheckBox* ChainShortsCtl;
    QCheckBox* LastComp;
    QCheckBox* ShowGrid;
    QCheckBox* autoopenbtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The colour of a swatch that only the sheet shows.
    void pickSheetColor(TShape* swatch);
    void redrawGridTile();

    TDrawingEdit& editor_;
};

// The one window, made at start-up.
extern TSchematicPrefs* SchematicPrefs;
