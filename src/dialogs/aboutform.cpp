// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/aboutform.h"

#include "dialogs/aboutlinks.h"
#include "model/programversion.h"
#include "widgets/designfonts.h"
#include "widgets/designlabel.h"
#include "widgets/drawnpanel.h"
#include "widgets/windowdesign.h"

#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

using WindowDesign::px;

namespace {

// Fixed values instead of palette roles, so the desktop's theme does not change these texts.
const QColor Navy(0x00, 0x00, 0x80);
const QColor NoticeRed(0xFF, 0x00, 0x00);
const QColor LinkBlue(0x00, 0x00, 0xFF);

// A link box reads like a hyperlink but opens nothing: the address can be
// selected and copied, not changed.
void makeLinkBox(QWidget *parent, const char *objectName, const char *address,
                 const QRect &geometry, Qt::Alignment alignment, const QString &what)
{
    // The parent owns the box. The address is read as Latin-1, so it has to stay within that
    // character set.
    auto *box = new QLineEdit(QString::fromLatin1(address), parent);
    box->setObjectName(QLatin1String(objectName));
    box->setGeometry(geometry);
    box->setFrame(false);
    // Read-only, not disabled: a disabled box takes no focus, and its text could not be selected
    // and copied.
    box->setReadOnly(true);
    box->setAlignment(alignment | Qt::AlignVCenter);
    // Setting the text leaves the cursor at its end, so an address wider than the box would show
    // its tail; at 0 it shows from its beginning.
    box->setCursorPosition(0);
    QFont font = DesignFonts::sansSerif();
    font.setUnderline(true);
    box->setFont(font);
    // The palette is a copy and takes effect only when set back on the box. Base is the background
    // a line edit paints; setColor without a group covers the active, inactive and disabled states
    // alike.
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, toQColor(Colour::buttonFace()));
    pal.setColor(QPalette::Text, LinkBlue);
    box->setPalette(pal);
    box->setAccessibleName(what);
}

} // namespace

// Builds the whole window once, at fixed places given in design units that px turns into pixels.
// The controls are children of one drawn area, so they appear on top of the outlines that area
// paints. The position comes last, as it needs the client size.
AboutForm::AboutForm(QWidget *parent)
    : QDialog(parent)
{
    const QSize client(px(5340), px(4575));
    WindowDesign::setUp(this, "AboutForm", tr("About Quellar Manager"), client,
                        WindowDesign::Frame::FixedSingleInTaskbar);

    DrawnPanel *area = WindowDesign::drawnClientArea(this);
    area->addShape({px(15, 120, 5295, 1695), std::nullopt, Qt::black}); // Shape2
    area->addShape({px(0, 3000, 5295, 735), std::nullopt, Qt::black}); // Shape1(1)

    using WindowDesign::makeLabel;
    // Shared by the licence line and the two site headings further down.
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    makeLabel(area, QStringLiteral("Label1"), tr("Quellar (2nd E.) Manager Version 2.0"),
              px(225, 240, 4335, 255), DesignFonts::comic(true, 9))
        ->setTextColour(Navy);
    DesignLabel *year = makeLabel(area, QStringLiteral("Label6"), QStringLiteral("2002"),
                                  px(4680, 240, 495, 255), DesignFonts::comic(true, 8.25));
    // A bare number says little when read aloud, so the label also carries what it stands for.
    year->setTextColour(Navy);
    year->setMeaning(tr("Year"));
    makeLabel(area, QStringLiteral("Label4"), tr("Made by players of Quellar, for its players"),
              px(240, 480, 3615, 255), DesignFonts::comic());
    makeLinkBox(area, "Text3", AboutLinks::HomePage, px(240, 720, 3615, 285), Qt::AlignLeft,
                tr("Home page of this program"));
    // The notice ends at 1200 + 375 = 1575 units, where the licence line starts; that one ends at
    // 1800, just inside the outline's lower edge at 120 + 1695 = 1815. Making either taller needs
    // room from the other.
    DesignLabel *notice = makeLabel(area, QStringLiteral("Label2"), tr("Free to copy and share!"),
                                    px(1200, 1200, 2775, 375), DesignFonts::comic(true, 9.75),
                                    Qt::AlignHCenter | Qt::AlignVCenter);
    notice->setTextColour(NoticeRed);
    // The licence under the notice on copying, in the same box; the version and
    // the licence in full are the window's tooltip.
    makeLabel(area, QStringLiteral("LicenceLabel"), tr("Licence: GNU GPL, version 3 or later"),
              px(240, 1575, 4815, 225), DesignFonts::comic(false, 7.5), centred);
    // Both arguments go into one arg call, so a percent sign inside the version text cannot be
    // taken for a placeholder. Qt passes a tooltip request up from a child without a tooltip of
    // its own, so this one need not be set on each control.
    setToolTip(tr("Quellar Manager II %1\nFree software under the GNU General Public License,\n"
                  "version 3 or any later version (%2)")
                   .arg(QLatin1String(ProgramVersion), QLatin1String(ProgramLicence)));

    // Each picture is loaded once and shown twice. A resource that cannot be loaded gives a null
    // pixmap, which leaves the place blank.
    const QPixmap planet(QStringLiteral(":/dialogs/planet.png"));
    const QPixmap rocket(QStringLiteral(":/dialogs/rocket.png"));
    // The area owns the labels made here. The pixmap is not scaled to the rectangle, so the image
    // files have to fit it.
    auto picture = [area](const QString &name, const QPixmap &pixmap, const QRect &geometry) {
        auto *image = new QLabel(area);
        image->setObjectName(name);
        image->setGeometry(geometry);
        image->setPixmap(pixmap);
    };
    picture(QStringLiteral("Image1(0)"), planet, px(120, 2040, 795, 780));
    picture(QStringLiteral("Image1(1)"), planet, px(4320, 2040, 795, 780));
    makeLabel(area, QStringLiteral("Label7(0)"), tr("Official Quellar Homepage:"),
              px(960, 2160, 3255, 255), DesignFonts::comic(), centred);
    makeLinkBox(area, "Text1", AboutLinks::OfficialSite, px(1080, 2400, 3015, 270),
                Qt::AlignHCenter, tr("Official home page of the board game"));

    picture(QStringLiteral("Image2(0)"), rocket, px(480, 3120, 360, 510));
    picture(QStringLiteral("Image2(1)"), rocket, px(4440, 3120, 360, 510));
    makeLabel(area, QStringLiteral("Label7(1)"), tr("UNofficial Quellar Site:"),
              px(1170, 3120, 2835, 255), DesignFonts::comic(), centred);
    makeLinkBox(area, "Text2", AboutLinks::UnofficialSite, px(1440, 3360, 2295, 225),
                Qt::AlignHCenter, tr("Unofficial site about the board game"));

    // Default makes Enter press OK. The focus is set here because the dialog would otherwise give
    // it to the first control in tab order, a link box.
    auto *ok = new QPushButton(tr("OK"), area);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(px(2040, 3840, 1215, 375));
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Without a parent no position is set, and the window system chooses one.
    if (parent) {
        // The frame is not known before the window is shown; it is the same
        // kind of border as the main window's, so it takes the same room.
        const QWidget *main = parent->window();
        // Frame minus client area is what the title bar and borders take: a frame of 808 by 632
        // around a client of 800 by 600 gives 8 by 32.
        const QSize border = main->frameGeometry().size() - main->geometry().size();
        move(centredOver(main->frameGeometry(), client + border));
    }
}

// Lines up the two middles, each size halved separately in whole pixels. A frame 360 by 320 over a
// main frame at (100, 50) of 800 by 600 goes to 100 + 400 - 180 = 320 and 50 + 300 - 160 = 190.
// The result is not limited to the screen.
QPoint AboutForm::centredOver(const QRect &mainFrame, const QSize &frameSize)
{
    return {mainFrame.left() + mainFrame.width() / 2 - frameSize.width() / 2,
            mainFrame.top() + mainFrame.height() / 2 - frameSize.height() / 2};
}
