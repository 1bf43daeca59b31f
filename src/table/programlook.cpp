// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/programlook.h"

#include "widgets/contrast.h"
#include "widgets/designfonts.h"
#include "widgets/designlabel.h"

namespace {

// Carries the TableLook interface over to the program's own fonts and colour functions, with one
// stateless instance shared by all callers.
class ProgramLook final : public TableLook
{
public:
    QFont arial(bool bold, double points) const override
    {
        return DesignFonts::arial(bold, points);
    }

    QColor shown(const Colour &colour) const override { return toQColor(colour); }

    double contrastRatio(const QColor &a, const QColor &b) const override
    {
        // The leading :: reaches the free function; without it the member would call itself
        // endlessly.
        return ::contrastRatio(a, b);
    }
};

} // namespace

const TableLook &programLook()
{
    static const ProgramLook look;
    return look;
}
