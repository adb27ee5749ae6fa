// Small circuits for tests: a heap document (the record is far too large for
// the stack) with helpers that place parts and wires.
#pragma once

#include "core/Simdeclr.h"

#include <memory>

struct SchemaBuilder
{
    std::unique_ptr<Tschema> doc = std::make_unique<Tschema>();

    SchemaBuilder()
    {
        NewSchema(*doc);
        doc->drawdat.P1.crot = 1;
        doc->drawdat.P2.crot = 1;
    }
    Tschema& operator*() { return *doc; }
    TDrawData& dd() { return doc->drawdat; }

    TcomponentRec& Comp(int ctype, int x, int y, int crot = 1)
    {
        TDrawData& d = doc->drawdat;
        ++d.numcomps;
        TcomponentRec& c = d.comps[d.numcomps];
        c = TcomponentRec{};
        c.ctype = ctype;
        c.crot = crot;
        c.position = {x, y};
        return c;
    }
    TshortRec& Wire(int x1, int y1, int x2, int y2)
    {
        TDrawData& d = doc->drawdat;
        ++d.numshorts;
        d.shorts[d.numshorts] = TshortRec{false, false, {x1, y1}, {x2, y2}};
        return d.shorts[d.numshorts];
    }
    void Port1(int x, int y, int crot = 1)
    {
        doc->drawdat.P1.pos = {x, y};
        doc->drawdat.P1.crot = crot;
    }
    void Port2(int x, int y, int crot = 1)
    {
        doc->drawdat.P2.pos = {x, y};
        doc->drawdat.P2.crot = crot;
    }
};
