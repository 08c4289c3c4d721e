#include "addons/common/effect/art/CompressorArt.h"

#include "addons/common/effect/CompressorLayout.h"
#include "addons/common/effect/art/EffectArt.h"

#include <QPainter>

namespace EffectArt {
namespace {

using namespace CompressorLayout;

constexpr QColor kFace = Theme::kDesk;
constexpr QColor kTint = Theme::kReduction;
constexpr int kCaptionTop = 5;
constexpr int kNamePlateWidth = 46;
constexpr const char *kKnees[] = {"SOFT", "MED", "HARD"};
constexpr int kKneePitch = kKneeLamps.height() / kKneeStrip.frames;

void captionOver(QPainter &painter, const QRect &key, const QString &text)
{
    Art::legend(painter, {key.left() - 3, kCaptionTop, key.width() + 6, 7}, text);
}

void drawNamePlate(QPainter &painter, const QString &model)
{
    painter.fillRect(0, 0, kNamePlateWidth, kChannelSize.height(), Theme::kSection);
    painter.fillRect(0, 0, 2, kChannelSize.height(), kTint);
    Art::legend(painter, {3, 18, kNamePlateWidth - 4, 8}, "KLAMP", Art::kHeading);
    Art::legend(painter, {3, 29, kNamePlateWidth - 4, 12}, model, Art::kHeadline.in(kTint));
}

void drawMeterBay(QPainter &painter, const QStringList &levelCaptions)
{
    const auto caption = [&](const QRect &meter, const QString &text) {
        Art::legend(painter, {meter.right() + 4, meter.top(), 16, 7}, text,
                    Art::kNarrow.sized(8).left());
    };
    Art::divider(painter, {381, kCaptionTop, 1, 50});
    caption(kReductionMeter.geometry, "GR");
    reductionScale(painter, kReductionMeter.geometry, kCaptionTop + 1);
    QRect meter = kLevelMeter.geometry;
    for (const QString &text : levelCaptions) {
        caption(meter, text);
        meter.translate(0, kLevelMeterPitch);
    }
    levelScale(painter, meter, meter.top() + 2);
}

QImage background(bool stereo)
{
    return Art::picture(kChannelSize, kFace, [&](QPainter &painter) {
        drawNamePlate(painter, stereo ? "470S" : "470");
        for (const Dial &dial : kDials)
            dialSurround(painter, dial, kCaptionTop, kDisplayGround);

        captionOver(painter, kKneeKey, "KNEE");
        QRect line(kKneeLamps.right() + 1, kKneeLamps.top(), 24, kKneePitch);
        for (const char *knee : kKnees) {
            Art::legend(painter, line, knee, Art::kNote.sized(8).left());
            line.translate(0, kKneePitch);
        }
        if (!stereo) {
            captionOver(painter, kLinkKey, "LINK");
            Art::legend(painter, {kLinkLamp.right() + 4, kLinkLamp.top(), 20, kLinkLamp.height()},
                        "1+2", Art::kNote.left());
        }
        drawMeterBay(painter, stereo ? QStringList{"L", "R"} : QStringList{"IN"});
        Art::divider(painter, {0, kChannelSize.height() - 1, kChannelSize.width(), 1});
    });
}

QImage kneeLamps()
{
    return Art::strip(kKneeLamps.size(), kKneeStrip.frames, kFace, [](QPainter &painter, int lit) {
        for (int knee = 0; knee < kKneeStrip.frames; ++knee) {
            Art::disc(painter, {5.5, (knee + 0.5) * kKneePitch}, 2.5,
                      knee == lit ? Theme::kLevelHigh : Theme::kWindow);
        }
    });
}

QImage key()
{
    return Art::strip(kKneeKey.size(), kKeyStrip.frames, kFace, [](QPainter &painter, int pressed) {
        const Art::Look look = pressed ? Art::Look::On : Art::Look::Off;
        Art::button(painter, {0, 2, kKneeKey.width(), 13}, look, {.tint = kTint});
        Art::roundedBox(painter, {9, 7.5, 9, 2}, 1, Art::inkOf(look));
    });
}

QImage ladderStrip(const Meter &meter, const QList<QColor> &segments, Qt::Edge from)
{
    const QSize size = meter.geometry.size();
    return Art::strip(size, meter.strip.frames, kFace, [&](QPainter &painter, int lit) {
        Art::ladder(painter, QRect({}, size), segments, lit, from);
    });
}

} // namespace

void paintCompressorPictures(Art::Pictures &pictures)
{
    const QImage face = background(false);
    pictures.add(kChannelBackground, face);
    pictures.add(kStereoBackground, background(true));
    for (const Dial &dial : kDials) {
        const Art::Knob knob{.tint = kTint, .ground = face.copy(dial.geometry)};
        pictures.add(dial.strip.picture, dialStrip(dial, knobRect(dial, 31, 1), knob));
    }
    pictures.add(kKneeStrip.picture, kneeLamps());
    pictures.add(kKeyStrip.picture, key());
    pictures.add(kLinkStrip.picture,
                 Art::lampStrip(kLinkLamp.size(), {{.lit = false}, {.lit = true}}, kFace));

    const QList<QColor> reduction(kReductionMeter.strip.frames - 1, Theme::kReduction);
    pictures.add(kReductionMeter.strip.picture,
                 ladderStrip(kReductionMeter, reduction, Qt::RightEdge));
    pictures.add(kLevelMeter.strip.picture,
                 ladderStrip(kLevelMeter, levelSegments(kLevelMeter.strip.frames), Qt::LeftEdge));
}

} // namespace EffectArt
