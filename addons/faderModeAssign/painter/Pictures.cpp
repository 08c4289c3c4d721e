/*
 * Draws the fader mode window's pictures from the same layout constants that place its widgets.
 * paintPictures paints one background with the banks and the stereo faders, cuts the clear group's
 * picture out of it, and adds the button strips and the ground of a cell. Each bank row reuses the
 * rectangles of the first bank, moved down by inBank.
 */
#include "addons/faderModeAssign/Layout.h"
#include "artwork/Artwork.h"

#include <QPainter>

using namespace Layout;

namespace {

constexpr QRect kFirstCard{5, 42, 822, 36};
constexpr QRect kFirstLetter{7, 47, 20, 26};
// Runs from the left edge of the first cell to the right edge of the eighth: 7 * 67 + 64 = 533.
constexpr QRect kFaderHeading{kFirstCell.x(), 10, (kFaders - 1) * kCellPitch + kFirstCell.width(),
                              10};
constexpr QRect kStereoCard{548, 299, 279, 51};
// Added on both sides, so a cell 64 wide gets a caption box of 76.
constexpr int kCaptionOverhang = 6;

/// Sets a caption over the column in which `control` stands, level with the clear-all button.
void captionColumn(QPainter &painter, const QRect &control, const QString &text)
{
    Art::legend(painter,
                {control.x() - kCaptionOverhang, kClearAll.y(),
                 control.width() + 2 * kCaptionOverhang, kClearAll.height()},
                text);
}

void paintBanks(QPainter &painter)
{
    // Ends at the right edge of the second selector, so it depends on the order of kBankSelectors.
    Art::heading(painter,
                 {QPoint(kFirstLetter.x() + 4, kFaderHeading.y()),
                  QPoint(kBankSelectors[1].geometry.right(), kFaderHeading.bottom())},
                 "BANKS");
    Art::heading(painter, kFaderHeading, "DCA FADERS", Theme::kDca);
    for (const Selector &selector : kBankSelectors)
        captionColumn(painter, selector.geometry, selector.caption);
    for (int fader = 0; fader < kFaders; ++fader) {
        captionColumn(painter, kFirstCell.translated(fader * kCellPitch, 0),
                      QString("DCA %1").arg(fader + 1));
    }

    for (int bank = 0; bank < kBanks; ++bank) {
        Art::section(painter, inBank(kFirstCard, bank));
        Art::legend(painter, inBank(kFirstLetter, bank), bankLetter(bank), Art::kHeadline);
        for (const Selector &selector : kBankSelectors)
            Art::well(painter, inBank(selector.geometry, bank), kPopupGround);
    }
}

void paintStereoFaders(QPainter &painter)
{
    constexpr int kCaptionWidth = 30;

    Art::section(painter, kStereoCard);
    Art::legend(painter, kStereoCard.adjusted(12, 0, 0, 0), "STEREO FADERS", Art::kHeading.left());
    for (const Selector &selector : kStereoSelectors) {
        const QRect &field = selector.geometry;
        // The box ends 6 pixels short of the field: for a field at 697 it starts at 661 and is 30
        // wide.
        Art::legend(painter,
                    {field.x() - kCaptionOverhang - kCaptionWidth, field.y(), kCaptionWidth,
                     field.height()},
                    selector.caption, Art::kCaption.right());
        Art::well(painter, field, kPopupGround);
    }
}

} // namespace

void paintPictures(Art::Pictures &pictures)
{
    const QImage background = Art::panel(kWindowSize, [](QPainter &painter) {
        paintBanks(painter);
        paintStereoFaders(painter);
    });
    pictures.add(kBackground, background);
    // Cut from the finished background, so that the panel lying on top continues the bank cards
    // around it.
    pictures.add(kClearGroupPicture, background.copy(kClearGroup));
    pictures.add(kClearAllStrip, Art::buttonStrip(kClearAll.size(),
                                                  {.text = "CLEAR ALL", .ground = Theme::kPanel}));
    pictures.add(kClearBankStrip, Art::buttonStrip(kClearBank.size(), {.text = "CLEAR"}));
    // The label is hidden for most channels, so it gets no well that would then stand empty.
    pictures.add(kCellPicture,
                 Art::picture(kFirstCell.size(), Theme::kSection, [](QPainter &painter) {
                     Art::well(painter, kCellPopup, kPopupGround);
                 }));
}
