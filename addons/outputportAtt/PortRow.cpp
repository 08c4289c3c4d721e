/*
 * Creates the widgets of one output port and places them by the block's geometry. `addPortRow`
 * makes the popup and the name label only if the block has those columns, but always the phase
 * button and the level field. `setPort` then gives these two their parameter addresses, so it must
 * be called on a row that `addPortRow` returned, not on a default one.
 */
#include "addons/outputportAtt/PortRow.h"

#include "addons/common/FormHelpers.h"
#include "addons/outputportAtt/Layout.h"
#include "addons/outputportAtt/PatchSources.h"
#include "artwork/theme/Fonts.h"
#include "artwork/theme/Theme.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CTextSlider.h"

#include <QLabel>

namespace {

constexpr int kLowestLevel = -9;
constexpr int kNumberTable = -1;
constexpr char kWholeNumber[] = "%0.0f";

CPopup *addPatchPopup(QWidget *parent, const QString &name, int y)
{
    auto *popup = new CPopup(parent);
    popup->setObjectName(name);
    popup->setGeometry(Layout::kPatchColumn.at(y));
    setColors(popup, Qt::black, Theme::kField);
    popup->setButtonTextColor(Qt::white);
    popup->setLabelSize({48, 16});
    // In the window's own face the longest sources touch both edges of their cells.
    popup->setFont(Theme::namedFont(Theme::kDotFont3));
    // The same table gives the texts in the confirmation question, so popup and question name a
    // source alike.
    popup->setTableId(kSourceTable);
    return popup;
}

CTextSlider *addLevelField(QWidget *parent, const QString &name, int y)
{
    auto *field = new CTextSlider(parent);
    field->setObjectName(name);
    field->setGeometry(Layout::kLevelColumn.at(y));
    setColors(field, Qt::white, Layout::kLevelBackground);
    field->setFocusPolicy(Qt::ClickFocus);
    field->setRange(kLowestLevel, 0);
    field->setRangeDiv(1);
    field->setTableId(kNumberTable);
    field->setUseTableId(true);
    field->setEditable(true);
    // Display and editing share one format without decimals, so a level of -3 reads `-3` in both.
    field->setFormatLabel(kWholeNumber);
    field->setEditFormat(kWholeNumber);
    return field;
}

} // namespace

void PortRow::setPort(int port) const
{
    // The port becomes two hexadecimal digits: 0x2A gives `2AkSetupOutPortPhase/kPhase`.
    phase->setNamedAddress(QString::asprintf("%02XkSetupOutPortPhase/kPhase", port));
    level->setNamedAddress(QString::asprintf("%02XkSetupOutPortAttLevel/kOutPortLevel", port));
}

PortRow addPortRow(QWidget *parent, const Layout::Block &block, int row, const PortRowNames &names)
{
    // Includes the gaps between runs: row 8 of a slot stands at 75 + 15 * 8 + 5 * (8 / 8) = 200.
    const int y = block.y(row);
    PortRow widgets;
    if (block.hasPatch)
        widgets.patch = addPatchPopup(parent, names.patch, y);
    if (block.hasName) {
        widgets.name = addLabel(parent, names.name, Layout::kNameColumn.at(y),
                                Layout::kBusNameColor, Theme::kField);
    }
    widgets.phase = addButton(parent, {.name = names.phase,
                                       .geometry = Layout::kPhaseColumn.at(y),
                                       .strip = Layout::kPhaseStrip});
    widgets.phase->setFocusPolicy(Qt::ClickFocus);
    widgets.level = addLevelField(parent, names.level, y);
    return widgets;
}

QLabel *addLabel(QWidget *parent, const QString &name, const QRect &geometry, const QColor &text,
                 const QColor &background)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // Left to its default, `QLabel` guesses the format, and a name that looks like a tag would be
    // rendered instead of shown.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    setColors(label, text, background);
    return label;
}
