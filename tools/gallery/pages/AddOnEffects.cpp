/*
 * Fills a page with one editor window for each entry of kTamrelEffects, each on an effect unit of
 * its own, and then moves the page's meters from a timer owned by the sheet.
 */
#include "memapi/IMemAPI.h"
#include "tools/gallery/Page.h"
#include "tools/gallery/Readings.h"
#include "tools/gallery/harness/EffectHarness.h"

#include <QTimer>

namespace {

/// Other pages work on the first unit.
constexpr int kFirstUnit = 6;
constexpr int kFrameMs = 33;

void build(Gallery::Sheet &sheet)
{
    sheet.keepBindings();
    // Units are handed out in a row: start() reads the number before open() advances it, so the
    // first effect uses 6 in both calls and the second uses 7.
    for (int unit = kFirstUnit; const TamrelEffect &effect : kTamrelEffects) {
        auto *harness = new EffectHarness(effect, sheet.model(), &sheet);
        harness->start(unit);
        QWidget *window = harness->open(unit++);
        sheet.section(window->windowTitle());
        sheet.add(effect.library, window);
    }

    sheet.model().MAPI_setOnline(IMemAPI::kOnlineFully);
    auto *timer = new QTimer(&sheet);
    QObject::connect(timer, &QTimer::timeout, &sheet,
                     [&sheet, frame = 0]() mutable { Gallery::swellMeters(sheet, ++frame); });
    timer->start(kFrameMs);
}

const Gallery::Page page("Add-on effects", build);

} // namespace
