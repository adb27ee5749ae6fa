// The main window's File > Print... and Print Setup...: the preview of the
// schematic, and the printer set-up that the preview's button shares.
#include "editor/Cctedit.h"
#include "results/widgets/PrntPrev.h"

void TDrawingEdit::Print1Click()
{
    if (!PrntPrev)
        return;
    PrintSchematic = true;
    PrntPrev->exec();
}

void TDrawingEdit::PrintSetup1Click()
{
    RunPrinterSetup(TPrintKind::Schematic);
}
