#pragma once
// Every edit dialog of the editor: components, S-parameter blocks, ports and texts.
#include "editor/Bipolaredit.h"
#include "editor/Capedit.h"
#include "editor/Indedit.h"
#include "editor/Opamedit.h"
#include "editor/Portedit.h"
#include "editor/Resedit.h"
#include "editor/SBlockedit.h"
#include "editor/Sourceedit.h"
#include "editor/Textedit.h"
#include "editor/Txlnedit.h"
#include "editor/Windingsedit.h"
