/*
 * Paints the pictures of the tape deck's window and hands them to the collection that
 * paintPictures() receives. What changes with the deck type is painted once per type: finishOf()
 * gives the colours and forEachDeckType() runs a painter over them in the order of the types.
 * Menus and deck faces are then stacked, while dials, level meters and the make-up key are set
 * side by side. Positions come from the window's layout, so painters of smaller pictures first
 * shift from window coordinates to their own.
 */
#include "addons/common/effect/art/EffectArt.h"
#include "addons/spoolet/Layout.h"
#include "addons/spoolet/painter/TapeMovie.h"

#include <QPainter>

using namespace SpooletLayout;
using Art::Look;

namespace {

/// The colours of one deck type.
struct Finish
{
    QString name;
    QColor tint;
    QColor face;
    QColor cap;
    QColor meterFace;
    QColor needle;
};

// Picks the colours by index, so deckType must lie between 0 and kDeckTypes - 1. The rows below
// and the names in kDeckTypeList have to keep the same order.
Finish finishOf(int deckType)
{
    using namespace Theme;
    // The name is one field of a list parted by semicolons: type 2 takes the third. Lit meters get
    // a bright face with a dark-on-tint needle colour from the theme, unlit ones the desk colour
    // with a needle in the tint.
    const auto finish = [&](const QColor &tint, const QColor &cap, bool litMeters) {
        return Finish{.name = QString(kDeckTypeList).section(u';', deckType, deckType).toUpper(),
                      .tint = tint,
                      .face = mix(kWell, tint, 0.11),
                      .cap = cap,
                      .meterFace = litMeters ? mix(kTitle, tint, 0.35) : kDesk,
                      .needle = litMeters ? kLegendOnTint : tint};
    };
    const Finish finishes[kDeckTypes] = {
        finish(kLevelHigh, kLegendDim, true), finish(kValue, kLegendDim, true),
        finish(kAccent, kControl, false), finish(kReduction, kControl, false)};
    return finishes[deckType];
}

// The picture at index n belongs to deck type n. Joining the list keeps that order, so a type's
// place in the joined picture follows from its number.
QList<QImage> forEachDeckType(const std::function<QImage(const Finish &)> &paint)
{
    QList<QImage> pictures;
    for (int type = 0; type < kDeckTypes; ++type)
        pictures.append(paint(finishOf(type)));
    return pictures;
}

/// The captions of the keys stand in the line of the keys' legends.
constexpr int kKeyHeight = 11;

// The VU adjust dial is the measure: a wider dial gets the large knob, while one of the same
// width, itself included, gets the small one.
QRectF knobOf(const Dial &dial)
{
    const bool large = dial.geometry.width() > kVuAdjustDial.geometry.width();
    return large ? EffectArt::knobRect(dial, 46, 5) : EffectArt::knobRect(dial, 38, 4);
}

void drawSurround(QPainter &painter, const Dial &dial)
{
    EffectArt::dialSurround(painter, dial, int(knobOf(dial).top()) - 11);
}

QImage background()
{
    return Art::panel(kWindowSize, [](QPainter &painter) {
        const auto before = [&](const Key &key, const QString &text) {
            // The caption's box is 70 pixels wide and starts 76 to the left of the key, so its
            // right-aligned text ends 6 pixels before the key.
            const QPoint corner = key.geometry.topLeft() - QPoint(76, 0);
            Art::legend(painter, {corner, QSize(70, kKeyHeight)}, text, Art::kCaption.right());
        };
        Art::legend(painter, {27, 6, 78, 12}, "SPOOLET", Art::kHeadline.left());
        Art::legend(painter, {425, 6, 80, 12}, "TAPE DECK", Art::kNote.right());
        before(kRecordKey, "METER");
        before(kSpeedKey, "SPEED ips");
        before(kTapeKey, "TAPE");
        Art::legend(painter,
                    {kVuAdjustKey.geometry.topRight() + QPoint(7, 0), QSize(70, kKeyHeight)},
                    "VU ADJUST", Art::kCaption.left());
        painter.fillRect(kTape, Theme::kDesk);
    });
}

// Paints one machine's plate in the look of a type. It serves twice: as the face itself and, cut
// to a dial's rectangle, as the ground of that dial's frames.
QImage deckFace(const Deck &deck, const QRect &rect, const Finish &finish)
{
    return Art::picture(rect.size(), Theme::kPanel, [&](QPainter &painter) {
        // From here on everything is drawn in window coordinates. The shift brings the corner of
        // rect to the picture's origin.
        painter.translate(-rect.topLeft());
        Art::roundedBox(painter, rect.adjusted(2, 0, -2, 0), Theme::kSectionRadius, finish.face);
        // The playback and record faces may differ in size. Centring the heading on the area they
        // share keeps it at the same horizontal place in both.
        const QRect controls = deck.playback.geometry & deck.record.geometry;
        Art::heading(painter, {controls.left() + 10, rect.top() + 5, controls.width() - 20, 10},
                     deck.caption, finish.tint);
        for (const Dial &dial : deck.dials)
            drawSurround(painter, dial);

        // Just the face that encloses the first level meter carries its scale and the surround of
        // the VU adjust dial; on other faces the test fails and neither is drawn.
        const QRect &ladder = kLevelMeters[0].geometry;
        if (rect.contains(ladder)) {
            EffectArt::levelScale(painter, ladder, ladder.top() - 10);
            drawSurround(painter, kVuAdjustDial);
        }
    });
}

QImage menuFrame(const Finish &finish)
{
    const QRect rect({}, kDecks[0].menu.size());
    return Art::picture(rect.size(), Theme::kPanel, [&](QPainter &painter) {
        Art::roundedBox(painter, rect, Theme::kControlRadius, Theme::kDesk);
        // The text box stops 9 pixels short of the right edge, which leaves room for the arrow.
        Art::legend(painter, rect.adjusted(4, 0, -9, 0), finish.name,
                    Art::kNarrow.left().in(finish.tint));
        Art::dropArrow(painter, rect);
    });
}

QImage vuMeter(int index, const Finish &finish)
{
    Art::NeedleMeter meter = EffectArt::vuMeter(index == 0 ? "VU  L" : "VU  R");
    meter.face = finish.meterFace;
    meter.needle = finish.needle;
    // The second strip is higher than the first, but the two instruments are alike.
    const QRect instrument({}, kVuMeters[0].geometry.size());
    // Dividing by frames - 1 makes the needle span the full range: with 41 frames, frame 0 gives
    // 0, frame 20 gives 0.5 and frame 40 gives 1. A strip needs at least two frames for this.
    const int frames = kVuMeters[index].strip.frames;
    return Art::strip(
        kVuMeters[index].geometry.size(), frames, finish.face, [&](QPainter &painter, int frame) {
            Art::needleMeter(painter, instrument, double(frame) / (frames - 1), meter);
        });
}

QImage levelMeter(int index, const Finish &finish)
{
    const Meter &meter = kLevelMeters[index];
    // The ladder has to stand to the second VU meter as it does to the first, so it moves by the
    // distance between the two. Subtracting the picture's own corner turns that into picture
    // coordinates; for index 0 the distance is nil and the ladder starts at 0, 0.
    const QPoint fromFirst = kVuMeters[index].geometry.topLeft() - kVuMeters[0].geometry.topLeft();
    const QRect ladder = kLevelMeters[0].geometry.translated(fromFirst - meter.geometry.topLeft());
    const QList<QColor> segments = EffectArt::levelSegments(meter.strip.frames);
    return Art::strip(meter.geometry.size(), meter.strip.frames, finish.face,
                      [&](QPainter &painter, int lit) {
                          // The first one's scale is on the deck's face.
                          if (index > 0)
                              EffectArt::levelScale(painter, ladder, ladder.top() - 10);
                          // One pixel more lets the segments fill the ladder.
                          painter.setClipRect(ladder);
                          // The clip set just before cuts off the extra column, so nothing is
                          // painted beyond the ladder.
                          Art::ladder(painter, ladder.adjusted(0, 0, 1, 0), segments, lit);
                      });
}

/// Two halves, of which the left is lit while the key is off.
QImage choiceStrip(const Key &key, const QString &off, const QString &on)
{
    const QSize size = key.geometry.size();
    return Art::strip(size, 2, Theme::kPanel, [&](QPainter &painter, int isOn) {
        // The left button is a pixel narrower than its half, which leaves a gap: a key 50 pixels
        // wide gets 24 for the left, 1 free and 25 for the right.
        const int half = size.width() / 2;
        Art::button(painter, {0, 0, half - 1, kKeyHeight}, isOn ? Look::Off : Look::On,
                    {.text = off});
        Art::button(painter, {half, 0, half, kKeyHeight}, isOn ? Look::On : Look::Off,
                    {.text = on});
    });
}

void addKeys(Art::Pictures &pictures)
{
    const QSize record = kRecordKey.geometry.size();
    pictures.add(kRecordKey.picture,
                 Art::strip(record, 2, Theme::kPanel, [&](QPainter &painter, int isOn) {
                     // Frame 0 is the key while off, frame 1 while on, as in the choice strips.
                     Art::button(painter, {0, 0, record.width(), kKeyHeight},
                                 isOn ? Look::On : Look::Off, {.text = "REC"});
                 }));
    pictures.add(kSpeedKey.picture, choiceStrip(kSpeedKey, "15", "30"));
    pictures.add(kTapeKey.picture, choiceStrip(kTapeKey, "OLD", "NEW"));

    // These strips begin with the lit look, the reverse of the record, speed and tape keys, where
    // frame 0 is off. Keep the order when adding looks.
    const QList<Look> looks = {Look::On, Look::Off};
    pictures.add(kVuAdjustKey.picture, Art::buttonStrip(kVuAdjustKey.geometry.size(),
                                                        {.ground = Theme::kPanel, .looks = looks}));
    pictures.add(kMakeUpKey.picture, Art::sideBySide(forEachDeckType([&](const Finish &finish) {
                     return Art::buttonStrip(kMakeUpKey.geometry.size(), {.text = "MAKE UP",
                                                                          .tint = finish.tint,
                                                                          .ground = finish.face,
                                                                          .looks = looks});
                 })));
}

// Paints the dial once per deck type. The deck is needed for the ground, since the knob's frames
// are opaque pieces of its plate.
void addDial(Art::Pictures &pictures, const Deck &deck, const Dial &dial)
{
    const QRect face = deck.playback.geometry;
    const QList<QImage> looks = forEachDeckType([&](const Finish &finish) {
        // The playback face is painted whole and the dial's part cut out, so surround and plate
        // colour continue without a seam. The cut is relative to the face: a dial at x 100 on a
        // face that starts at 60 is taken from 40.
        const QImage ground =
            deckFace(deck, face, finish).copy(dial.geometry.translated(-face.topLeft()));
        return EffectArt::dialStrip(dial, knobOf(dial),
                                    {.tint = finish.tint, .ground = ground, .cap = finish.cap});
    });
    pictures.add(dial.strip.picture, Art::sideBySide(looks));
}

} // namespace

void paintPictures(Art::Pictures &pictures)
{
    pictures.add(kBackground, background());
    pictures.add(kMenuStrip, Art::stacked(forEachDeckType(menuFrame)));
    for (const Deck &deck : kDecks) {
        for (const Face &face : {deck.playback, deck.record}) {
            pictures.add(face.picture, Art::stacked(forEachDeckType([&](const Finish &finish) {
                             return deckFace(deck, face.geometry, finish);
                         })));
        }
        for (const Dial &dial : deck.dials)
            addDial(pictures, deck, dial);
    }
    // The VU adjust dial isn't among a deck's dials, so it is added by itself, on the plate of the
    // first deck.
    addDial(pictures, kDecks[0], kVuAdjustDial);

    for (int index = 0; index < 2; ++index) {
        // A VU meter has a picture of its own for each type, under a name made from index and
        // type, whereas a level meter keeps all types in one picture.
        for (int type = 0; type < kDeckTypes; ++type)
            pictures.add(vuMeterStrip(index, type), vuMeter(index, finishOf(type)));
        pictures.add(kLevelMeters[index].strip.picture,
                     Art::sideBySide(forEachDeckType(
                         [&](const Finish &finish) { return levelMeter(index, finish); })));
    }
    addKeys(pictures);

    using namespace Theme;
    pictures.addMovie(kOldTapeMovie,
                      tapeMovie(mix(kDesk, kReduction, 0.55), mix(kLegendDim, kLevelHigh, 0.4)),
                      kTapeFramesPerSecond);
    pictures.addMovie(kNewTapeMovie, tapeMovie(mix(kDesk, kAccent, 0.5), kLegend),
                      kTapeFramesPerSecond);
}
