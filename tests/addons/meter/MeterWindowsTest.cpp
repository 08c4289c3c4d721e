/*
 * Drives the meter windows inside a test host and checks what they paint, which channel they read
 * and how their controls react. The MeterWindows fixture owns the host: `set` and `change` alter a
 * parameter and wait until it is reported, `feed` puts a reading straight into the console model,
 * and litRows and litMeters turn painted pixels into numbers and text to compare. A typical test
 * opens a page, chooses a setting, feeds a reading and only then looks at the picture.
 * LiveMeterWindows replaces the hand-fed readings with a simulated console whose messages can be
 * cut short to break the connection.
 */
#include "addons/common/EditorIds.h"
#include "artwork/theme/Theme.h"
#include "console/ConsoleModel.h"
#include "console/parameters/ParameterMap.h"
#include "interfaces/IEditorExtensions.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "memapi/CSimpleNotifier.h"
#include "simulator/SimulatedConsole.h"
#include "tests/support/Printers.h"
#include "tests/support/host/TestHost.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/meters/CMeter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// These names carry neither channel nor prefix: `set` gives them to the host's address lookup, and
// `change` puts FE in front for its notifier. The value is the number of a metering point; in the
// first test's table, input point 0 goes with kMeterInPreAtt and point 4 with kMeterInPostOn.
constexpr char kInputPoint[] = "kSetupMeterSetup/kMeterSetupInpPoint";
constexpr char kOutputPoint[] = "kSetupMeterSetup/kMeterSetupOutPoint";
constexpr char kCuePoint[] = "kSetupMeterSetup/kMeterSetupCuePoint";
constexpr GUID kMeterTabs{"{43E8E2A4-68E3-4A4D-9030-5A1C02DEE859}"};

/// Counts the rows that are bright on the screen.
int litRows(CMeter *meter)
{
    const QImage picture = meter->grab().toImage();
    int rows = 0;
    // Only the middle column is sampled, so a bar has to cover the middle of its widget to count.
    // value() is the HSV brightness from 0 to 255; a pixel at 129 adds one row and a pixel at 128
    // adds none.
    for (int y = 0; y < picture.height(); ++y)
        rows += picture.pixelColor(picture.width() / 2, y).value() > 128;
    return rows;
}

/// Each lit meter, as "x,y: rows".
QStringList litMeters(QWidget *page)
{
    QStringList lit;
    // Hidden meters are found and rendered too, so a window with tabs is searched through all its
    // pages.
    for (CMeter *meter : page->findChildren<CMeter *>()) {
        const QPoint position = meter->mapTo(page, QPoint());
        // A meter without a bright row is left out, so a dark page gives an empty list, which
        // joins to an empty string.
        if (const int rows = litRows(meter))
            lit << QString("%1,%2: %3").arg(position.x()).arg(position.y()).arg(rows);
    }
    return lit;
}

// A new fixture is built for each test, and a new host with it. Within one test the parameters,
// pages and readings of earlier steps stay in effect.
struct MeterWindows : testing::Test
{
    explicit MeterWindows(const TestHostOptions &options = {}) : host(options) {}

    // A refused write fails here at once, and again in `change` if the value is never reported.
    void set(const char *name, int value, int channel = 0)
    {
        change(name, value, channel, [&] {
            EXPECT_EQ(host.api()->writeValue(host.address(name, channel), value), S_OK);
        });
    }

    /// Returns when `action` has given the parameter that value, and the windows have heard of it.
    void change(const char *name, int value, int channel, const std::function<void()> &action)
    {
        QObject lastObserver;
        // Starts at -1 so that an ordinary value has to be reported before the wait can end. A
        // caller that waited for -1 would pass without any report.
        int reported = -1;
        // The notifier becomes a child of the local object and so ends with this call. It must not
        // live longer, because its lambda writes to the local `reported`.
        CSimpleNotifier::Create(*host.api(), &lastObserver, QString("FE") + name, channel,
                                [&](int now) { reported = now; });
        // Work left over from earlier steps is finished first, so that its reports do not mix with
        // those of the action.
        host.settle();
        action();
        // The report may need the event loop, so it is waited for, up to Qt's default of five
        // seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return reported == value; })) << name;
        // Lets the windows finish their own updates before the caller grabs a picture or reads a
        // label.
        host.settle();
    }

    void feed(const char *stream, int channel, int code)
    {
        // Goes past writeValue, so no report is waited for. The cast to a reference throws
        // std::bad_cast if the host's API object is not a ConsoleModel.
        dynamic_cast<Console::ConsoleModel &>(*host.api())
            .feedReading(Console::ParameterMap::instance().at(stream, channel),
                         Console::meterReading(code, code));
        host.settle();
    }

    TestHost host;
};

// The expected text covers the whole page, so a second lit meter fails a case just as a missing
// one does.
TEST_F(MeterWindows, AReadingLightsItsOwnMeterAndNoOther)
{
    using namespace EditorId;
    // The table expects 67 rows for this level and 33 rows for the reduction of 6 dB. An over
    // fills all 121 rows of a level meter and all 3 of a sigma meter.
    const int nominal = MeterLevel::fromDecibels(-18);
    const int reduced = MeterLevel::fromDecibels(-6);
    const int over = MeterLevel::kOver;
    const struct
    {
        GUID page;
        // Null for the gain reduction pages, which are tried without choosing a point.
        const char *setting;
        int point;
        const char *stream;
        int channel;
        int code;
        // "272,77: 67" is one meter at x 272 and y 77 with 67 bright rows. Empty means that the
        // stream is not the one on show: pre-attenuator readings stay dark at point 4, and
        // compressor readings stay dark while the input page is in gate mode.
        const char *lit;
    } cases[] = {
        {kInputMeter, kInputPoint, 0, "kMeterInputRaw/kMeterInPreAtt", 8, nominal, "272,77: 67"},
        {kInputMeter, kInputPoint, 1, "kMeterInputRaw/kMeterInPreGate", 30, 4095, "214,242: 118"},
        {kInputMeter, kInputPoint, 2, "kMeterInputRaw/kMeterInPreFader", 55, over, "304,407: 121"},
        {kInputMeter, kInputPoint, 3, "kMeterInputRaw/kMeterInPostFader", 56, 3585, "415,407: 85"},
        {kInputMeter, kInputPoint, 4, "kMeterInputRaw/kMeterInPostOn", 63, nominal, "655,407: 67"},
        {kInputMeter, kInputPoint, 4, "kMeterInputRaw/kMeterInPreAtt", 8, nominal, ""},
        {kInputMeter, kInputPoint, 0, "kMeterSigmaClip/kMeterInput1_24", 0, over, "64,71: 3"},
        {kInputMeter, kInputPoint, 0, "kMeterSigmaClip/kMeterInput25_48", 23, over, "655,236: 3"},
        {kInputMeter, kInputPoint, 0, "kMeterSigmaClip/kMeterStIn_FxRtn", 15, over, "655,401: 3"},
        {kOutputMeter, kOutputPoint, 2, "kMeterMixRaw/kMeterOutPostFader", 10, 3585, "322,77: 85"},
        {kOutputMeter, kOutputPoint, 0, "kMeterMatrixRaw/kMeterOutPreEQ", 2, 3585, "114,242: 85"},
        {kOutputMeter, kOutputPoint, 3, "kMeterStereoRaw/kMeterOutPostOn", 1, 3585, "371,242: 85"},
        {kOutputMeter, kOutputPoint, 0, "kMeterSigmaClip/kMeterMix", 1, over, "89,71: 3"},
        {kOutputMeter, kOutputPoint, 0, "kMeterSigmaClip/kMeterMatrix_Stereo", 9, over,
         "371,236: 3"},
        {kOutputMeter, kCuePoint, 1, "kMeterMonitorRaw/kMeterMonPostDelay", 2, 3585, "580,242: 85"},
        {kOutputMeter, kCuePoint, 0, "kMeterCueRaw/kMeterCuePreDelay", 1, 3585, "655,242: 85"},
        {kInputGRMeter, nullptr, 0, "kMeterInputRaw/kMeterInGateGR", 55, reduced, "239,409: 33"},
        {kInputGRMeter, nullptr, 0, "kMeterInputRaw/kMeterInCompGR", 55, reduced, ""},
        {kOutputGRMeter, nullptr, 0, "kMeterMixRaw/kMeterOutCompGR", 8, reduced, "272,81: 33"},
        {kOutputGRMeter, nullptr, 0, "kMeterMatrixRaw/kMeterOutCompGR", 1, reduced, "89,245: 33"},
        {kOutputGRMeter, nullptr, 0, "kMeterStereoRaw/kMeterOutCompGR", 3, reduced, "422,245: 33"},
    };
    // The cases share one host, and earlier readings are not taken back. The first sigma case
    // returns to point 0 after channel 8 of kMeterInPreAtt has been fed twice, and still expects
    // the sigma meter alone, so an old reading must not light a newly opened page.
    for (const auto &test : cases) {
        // The page is open before the point is chosen, so a change of point has to reach meters
        // that already exist.
        QWidget *page = host.openEditor(test.page);
        if (test.setting)
            set(test.setting, test.point);
        feed(test.stream, test.channel, test.code);
        EXPECT_EQ(litMeters(page).join(';'), test.lit) << test.stream;
        host.closeEditor(page);
    }
}

// A level meter reads a channel counted within its stream but is bound with its cell counted
// across the window. output_meter25 is cell 24: it reads channel 0 and is bound with 24.
// output_sigma33 reads channel 8 and is bound with 8 as well.
TEST_F(MeterWindows, LevelMetersAreBoundWithTheirCellAndSigmaMetersWithTheirOwnChannel)
{
    // Opened as the component opens them, with a notifier under each meter that takes its channel
    // from the binding, and so shows the channel that the meter is bound with.
    std::vector<std::unique_ptr<QWidget>> windows;
    for (const QUuid id : {EditorId::kInputMeter, EditorId::kOutputMeter, EditorId::kInputGRMeter,
                           EditorId::kOutputGRMeter}) {
        IGenericEditorPluginInterface *addOn = nullptr;
        ASSERT_EQ(host.services()->findAddOn(&id, &addOn), S_OK);
        // The test owns these windows itself. They are destroyed when its body ends, before the
        // fixture destroys the host that they are bound to.
        QWidget *window = windows.emplace_back(addOn->createEditor(1, nullptr)).get();
        for (CMeter *meter : window->findChildren<CMeter *>()) {
            // These have to be in place before setMemAPI is called below, since that call makes
            // the binding that they are to record.
            CSimpleNotifier::Create(*host.api(), meter, "FEkInputFader/kFader",
                                    CSimpleNotifier::kBindLater, nullptr);
        }
        addOn->editorExtensions(window, nullptr)->setMemAPI(host.api());
    }
    host.settle();
    const auto expectMeter = [&](const QString &name, int channel, int boundWith) {
        const CMeter *meter = nullptr;
        // The windows use different name prefixes, so the first window that has the name settles
        // the search.
        for (const std::unique_ptr<QWidget> &window : windows)
            meter = meter ? meter : window->findChild<CMeter *>(name);
        // A failed ASSERT leaves only this lambda, so the other meters are still checked.
        ASSERT_TRUE(meter) << qPrintable(name);
        EXPECT_TRUE(meter->connected) << qPrintable(name);
        EXPECT_EQ(meter->channel, channel) << qPrintable(name);
        EXPECT_EQ(meter->findChild<CSimpleNotifier *>()->channel, boundWith) << qPrintable(name);
    };

    constexpr int kNoSigma = -1;
    // The first and last cell of each section, counted from 0 across the window, and the channels
    // of the first cell's level and sigma meters.
    // clang-format off
    const struct
    {
        const char *window;
        int first;
        int last;
        int channel;
        int sigma = kNoSigma;
    } sections[] = {
        {"input_",   0, 23,  0,  0},
        {"input_",  24, 47, 24,  0},
        {"input_",  48, 55, 48,  0},
        {"input_",  56, 63, 56,  8},
        {"output_",  0, 23,  0,  0},
        {"output_", 24, 31,  0,  0},
        {"output_", 32, 35,  0,  8},
        {"output_", 36, 38,  0},
        {"output_", 39, 40,  0},
        {"ingr_",    0, 23,  0},
        {"ingr_",   24, 47, 24},
        {"ingr_",   48, 55, 48},
        {"outgr_",   0, 23,  0},
        {"outgr_",  24, 31,  0},
        {"outgr_",  32, 35,  0},
    };
    // clang-format on
    for (const auto &section : sections) {
        // Only the two ends are tried; a wrong start or a wrong step within a section shows at one
        // of them.
        for (const int cell : {section.first, section.last}) {
            // For cell 63 of the input window the place is 63 - 56 = 7. That gives input_meter64
            // on channel 56 + 7 = 63, and input_sigma64 on channel 8 + 7 = 15.
            const int place = cell - section.first;
            const auto name = [&](const char *kind) {
                return QString("%1%2%3").arg(section.window, kind).arg(cell + 1);
            };
            expectMeter(name("meter"), section.channel + place, cell);
            if (section.sigma != kNoSigma)
                expectMeter(name("sigma"), section.sigma + place, section.sigma + place);
        }
    }
}

TEST_F(MeterWindows, TheTabWindowCarriesEveryPictureAndTheWindowsTheSameOfTheirOwn)
{
    const struct
    {
        const char *name;
        QSize size;
        // Further collections that must hold the same picture; null where there is none to
        // compare.
        const char *alsoIn = nullptr;
        const char *andIn = nullptr;
    } pictures[] = {
        {"corvex_metr_bak_input.png", {702, 570}, "inputMeter"},
        {"corvex_metr_bak_output.png", {702, 570}, "outputMeter"},
        {"corvex_metr_bak_ingr.png", {702, 570}, "inputGRMeter"},
        {"corvex_metr_bak_outgr.png", {702, 570}, "outputGRMeter"},
        {"corvex_metr_bak_inpop.png", {71, 9}, "inputMeter", "outputMeter"},
        {"corvex_metr_nsw_peakhold.png", {51, 33}, "inputMeter", "outputMeter"},
        {"corvex_metr_nsw_comp.png", {51, 33}, "inputGRMeter"},
        {"corvex_metr_nsw_gate.png", {51, 33}, "inputGRMeter"},
        {"corvex_metr_txt_comp_gate_gr.png", {94, 20}, "inputGRMeter"},
        {"corvex_metr_lmt_levelmeter.png", {11, 121}},
        {"corvex_metr_bak_meter.png", {11, 121}},
        {"corvex_metr_lmt_sigmameter.png", {11, 3}},
        {"corvex_metr_bak_sigma.png", {11, 3}},
        {"corvex_metr_lmt_gr.png", {11, 111}},
        {"corvex_metr_lmt_comp_gr.png", {11, 111}},
        {"corvex_metr_bak_pairheart.png", {8, 14}},
        {"corvex_metr_bak_ch_pair1.png", {612, 14}},
        {"corvex_metr_bak_ch_pair2.png", {612, 14}},
        {"corvex_metr_bak_ch_no_pair_1.png", {612, 7}},
        {"corvex_metr_bak_ch_no_pair_2.png", {612, 7}},
    };
    const auto inCollection = [](const QString &addOn, const char *name) {
        // A picture that is missing loads as a null image of size 0 by 0, so the checks of size
        // and equality below also catch a wrong path.
        return QImage(QString(":/images/corvex2_%1_addon/%2").arg(addOn, name));
    };
    for (const auto &picture : pictures) {
        const QImage own = inCollection("meter", picture.name);
        EXPECT_EQ(own.size(), picture.size) << picture.name;
        EXPECT_FALSE(own.hasAlphaChannel()) << picture.name;
        // Compares pixels and not file bytes, so the copies may be stored differently as long as
        // they look the same.
        for (const char *addOn : {picture.alsoIn, picture.andIn}) {
            if (addOn) {
                EXPECT_EQ(inCollection(addOn, picture.name), own) << picture.name << " " << addOn;
            }
        }
    }
    // Ties the table to the directory: a picture that is added or removed without changing its row
    // here fails the count.
    EXPECT_EQ(QDir(":/images/corvex2_meter_addon").entryList().size(), std::size(pictures));
}

// The input gain reduction add-on has to accept view 7, while the others throw for view 2.
TEST_F(MeterWindows, OnlyTheInputGainReductionAddOnOpensAViewItDoesNotList)
{
    using namespace EditorId;
    EXPECT_EQ(host.openEditor(kInputGRMeter, 7)->objectName(), "InputGRMeter");
    host.closeEditor(nullptr);
    for (const GUID &id : {kInputMeter, kOutputMeter, kOutputGRMeter})
        EXPECT_THROW(host.openEditor(id, 2), std::runtime_error) << qPrintable(id.toString());
    // A stored layout may name a view that the tab window does not have.
    EXPECT_THROW(host.openEditor(kMeterTabs, 5), std::runtime_error);
    // The refused attempts must not leave a half-opened editor behind, and the one opened first
    // must be gone too.
    EXPECT_TRUE(host.editors().isEmpty());
}

// Bars on the level page grow upwards from the bottom, so 67 rows on a meter of 121 that starts at
// y 77 end at 77 + 121 - 67 = 131. Reduction bars hang from the top: 33 rows from y 81 end at 113,
// hence the -1.
TEST_F(MeterWindows, TheScaleStandsWhereTheBarEnds)
{
    const auto hasTick = [this](const GUID &page, int y) {
        // The column at x 57 is 7 pixels left of the first meters, which stand at x 64.
        return host.openEditor(page)->grab().toImage().pixelColor(57, y) == Theme::kDisabled;
    };
    for (const int rows : {67, 85, 118})
        EXPECT_TRUE(hasTick(EditorId::kInputMeter, 77 + 121 - rows)) << rows;
    EXPECT_TRUE(hasTick(EditorId::kOutputGRMeter, 81 + 33 - 1));
}

// Unlike the fixed rows of the test before, this one measures the bar for each level and then
// looks for the mark beside its end, so the two must agree whatever curve the meter uses.
TEST_F(MeterWindows, EveryScaleMarkStandsWhereTheBarOfItsLevelEnds)
{
    const QList<double> levels = {0, -6, -12, -18, -24, -30, -40, -60};
    const QList<double> reductions = {-3, -6, -9, -12, -18, -24, -30};
    const struct
    {
        GUID page;
        const char *stream;
        const char *meter;
        // A reference to one of the two lists above, which have to live as long as the table.
        const QList<double> &marks;
    } cases[] = {
        {EditorId::kInputMeter, "kMeterInputRaw/kMeterInPreAtt", "input_meter1", levels},
        {EditorId::kOutputMeter, "kMeterMixRaw/kMeterOutPreEQ", "output_meter1", levels},
        {EditorId::kInputGRMeter, "kMeterInputRaw/kMeterInGateGR", "ingr_meter1", reductions},
        {EditorId::kOutputGRMeter, "kMeterMixRaw/kMeterOutCompGR", "outgr_meter1", reductions},
    };
    set(kInputPoint, 0);
    set(kOutputPoint, 0);
    // Both points were set to 0 beforehand, because the level streams in the table are those of
    // point 0. Otherwise the meters would stay dark and there would be no end to measure.
    for (const auto &test : cases) {
        QWidget *page = host.openEditor(test.page);
        auto *meter = page->findChild<CMeter *>(test.meter);
        ASSERT_TRUE(meter) << test.meter;
        // The scale stands just left of the first column of meters.
        const QPoint top = meter->mapTo(page, QPoint(-7, 0));
        for (const double dB : test.marks) {
            feed(test.stream, 0, MeterLevel::fromDecibels(dB));
            const int rows = litRows(meter);
            // Turns the count into the last lit row, measured from the top of the meter. With 67
            // rows of 121 a level bar ends at row 54, while a reduction bar of 33 rows ends at row
            // 32.
            const int end = meter->reductionMode() ? rows - 1 : meter->height() - rows;
            EXPECT_EQ(page->grab().toImage().pixelColor(top + QPoint(0, end)), Theme::kDisabled)
                << test.meter << " " << dB << " dB, " << rows << " rows";
        }
        host.closeEditor(page);
    }
}

// output_meter11 belongs to the mix section and output_meter41 to the cue section, so each popup
// has one meter that it must move and one that it must leave alone.
TEST_F(MeterWindows, APopupMovesOnlyItsOwnMetersAndAnUnknownPointHidesThem)
{
    QWidget *page = host.openEditor(EditorId::kOutputMeter);
    const auto *mix = page->findChild<CMeter *>("output_meter11");
    const auto *cue = page->findChild<CMeter *>("output_meter41");

    const auto choose = [&](const char *popup, const char *setting, int point) {
        // The choice goes through the popup itself, and `change` waits until the setting reports
        // it.
        change(setting, point, 0,
               [&] { page->findChild<CPopup *>(popup)->setSelectionConfirm(point); });
    };
    choose("popup_meterpoint", kOutputPoint, 4);
    choose("popup_cuepoint", kCuePoint, 1);
    for (const char *popup : {"popup_meterpoint", "popup_cuepoint"}) {
        const auto *field = page->findChild<CPopup *>(popup);
        // Both popups end on the same wording, although the setting is 4 for one and 1 for the
        // other.
        EXPECT_EQ(field->text(), "POST DELAY");
        for (const QString &label : field->labels().split(';', Qt::SkipEmptyParts))
            EXPECT_LE(field->fontMetrics().horizontalAdvance(label), field->width())
                << qPrintable(label);
    }
    // The address starts with the channel in hex: meter 11 is channel 10, written 0a, and meter 41
    // is the second cue meter, channel 1.
    EXPECT_EQ(mix->namedAddress(), "0akMeterMixRaw/kMeterOutPostDelay");
    EXPECT_EQ(cue->namedAddress(), "01kMeterCueRaw/kMeterCuePostDelay");

    // The values just outside the cue points 0 and 1. The handler is called directly, so the
    // setting itself never takes such a value.
    for (const int point : {2, -1}) {
        QMetaObject::invokeMethod(page, "handle_meterModeCueChange", Q_ARG(int, point));
        EXPECT_FALSE(cue->isVisible());
        EXPECT_TRUE(mix->isVisible());
        // A valid point brings the cue meters back, which also gives the second round a visible
        // meter to hide.
        QMetaObject::invokeMethod(page, "handle_meterModeCueChange", Q_ARG(int, 0));
        EXPECT_TRUE(cue->isVisible());
    }
}

// Both pages are open at once, and each button is pressed on one page and checked on the other.
// The first click has to switch on, so the test counts on the setting starting at 0.
TEST_F(MeterWindows, BothPeakHoldButtonsWorkTheOneSetting)
{
    const char *setting = "kSetupMeterSetup/kMeterSetupPeakHold";
    auto *input =
        host.openEditor(EditorId::kInputMeter)->findChild<COnOffButton *>("onoff_peakhold");
    auto *output =
        host.openEditor(EditorId::kOutputMeter)->findChild<COnOffButton *>("onoff_peakhold2");

    change(setting, 1, 0, [&] { QTest::mouseClick(input, Qt::LeftButton); });
    EXPECT_TRUE(output->isChecked());
    change(setting, 0, 0, [&] { QTest::mouseClick(output, Qt::LeftButton); });
    EXPECT_FALSE(input->isChecked());
}

TEST_F(MeterWindows, FadersShowInWholeDecibelsThatFit)
{
    QWidget *page = host.openEditor(EditorId::kInputMeter);
    const auto *label = page->findChild<CLabelDisplay *>("input_level64");
    // Raw fader positions with the text expected for each: the bottom is minus infinity, 823 is 0
    // dB and the top, 1023, is +10.
    const std::pair<int, const char *> cases[] = {{0, "-∞"}, {1, "-94"}, {823, "0"}, {1023, "+10"}};
    for (const auto &[value, text] : cases) {
        set("kInputFader/kFader", value, 63);
        EXPECT_EQ(label->text().trimmed(), text);
    }
    // Measures a longer text than the cases produce, so the room is checked without finding a
    // fader position for it.
    EXPECT_LE(label->fontMetrics().horizontalAdvance("-138"), label->width());
    // The neighbouring channel was not written and still shows its starting level, so the writes
    // above reached channel 64 alone.
    EXPECT_EQ(page->findChild<CLabelDisplay *>("input_level63")->text().trimmed(), "0");
}

// The last case differs from the rest: it sets the pair mode, not one pair, and looks at a display
// of its own.
TEST_F(MeterWindows, APairLightsTheHeartBetweenItsCells)
{
    const struct
    {
        GUID page;
        const char *parameter;
        int channel;
        QPoint display;
    } cases[] = {
        {EditorId::kInputMeter, "kInputPair/kPair", 46, {644, 375}},
        {EditorId::kInputGRMeter, "kInputPair/kPair", 8, {286, 204}},
        {EditorId::kOutputMeter, "kMixPair/kPair", 22, {644, 211}},
        {EditorId::kOutputGRMeter, "kMatrixPair/kPair", 6, {228, 367}},
        {EditorId::kInputMeter, "kSetupPairMode/kPairMode", 0, {59, 375}},
    };
    for (const auto &test : cases) {
        QWidget *page = host.openEditor(test.page);
        const auto *display = qobject_cast<StateDisplayWidget *>(page->childAt(test.display));
        ASSERT_TRUE(display) << test.parameter;
        // childAt accepts any point inside the widget, so the corner is compared as well to pin
        // the exact position.
        EXPECT_EQ(display->mapTo(page, QPoint()), test.display);
        // Read before the write, so a display that is stuck at 1 cannot pass.
        EXPECT_EQ(display->value(), 0);
        set(test.parameter, 1, test.channel);
        EXPECT_EQ(display->value(), 1) << test.parameter;
    }
}

// The mode shows in four places that must agree: both buttons, the label picture and the address
// that the meters read.
TEST_F(MeterWindows, CompAndGateExcludeEachOtherAndTheModeOutlivesTheWindow)
{
    QWidget *page = host.openEditor(EditorId::kInputGRMeter);
    // The lambdas hold `page` by reference, so they follow it to the window that is opened again
    // further down.
    const auto button = [&](const char *name) { return page->findChild<COnOffButton *>(name); };
    const auto click = [&](const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); };
    const auto expectMode = [&](bool comp) {
        EXPECT_EQ(button("onoff_comp")->isChecked(), comp);
        EXPECT_EQ(button("onoff_gate")->isChecked(), !comp);
        EXPECT_EQ(page->findChild<StateDisplayWidget *>("label_CompGr")->value(), comp ? 0 : 1);
        // Meter 56 reads channel 55, which is 37 in hex.
        EXPECT_EQ(page->findChild<CMeter *>("ingr_meter56")->namedAddress(),
                  comp ? "37kMeterInputRaw/kMeterInCompGR" : "37kMeterInputRaw/kMeterInGateGR");
    };

    expectMode(false);
    // Pressing the button that is already on must not switch it off; the two presses of the other
    // button below ask the same of it.
    click("onoff_gate");
    expectMode(false);
    for (int presses = 0; presses < 2; ++presses) {
        click("onoff_comp");
        expectMode(true);
    }
    // The new window has to come up in compressor mode, so the mode cannot be kept in the window
    // alone.
    host.closeEditor(page);
    page = host.openEditor(EditorId::kInputGRMeter);
    expectMode(true);
    click("onoff_gate");
    expectMode(false);
}

// Starts on another tab, so the input page exists but is hidden while its meter gets a reading.
TEST_F(MeterWindows, APageThatIsNotShowingPaintsNothingAndCatchesUp)
{
    struct PaintCounter : QObject
    {
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::Paint;
            // False passes the event on, so the meter still paints as usual while it is counted.
            return false;
        }
        int count = 0;
    } paints;

    QWidget *tabs = host.pick("Windows/Meter/OUTPUT GR");
    set(kInputPoint, 0);
    auto *meter = tabs->findChild<CMeter *>("input_meter1");
    ASSERT_TRUE(meter);
    meter->installEventFilter(&paints);
    feed("kMeterInputRaw/kMeterInPreAtt", 0, MeterLevel::kFullScale);
    // Has to be checked before litRows is called, because grabbing a widget paints it and would
    // raise the count.
    EXPECT_EQ(paints.count, 0);

    // The same window must come back with another tab on top, or `meter` would not belong to the
    // page on show.
    EXPECT_EQ(host.pick("Windows/Meter/INPUT METER"), tabs);
    EXPECT_TRUE(meter->isVisible());
    EXPECT_EQ(litRows(meter), 118);
}

/// Joined to a simulated console, which runs on the GUI thread.
struct LiveMeterWindows : MeterWindows
{
    // Joins the two ends: what the host sends goes to the console, and what the console sends goes
    // to the host, cut short on request.
    LiveMeterWindows() : MeterWindows({.midi = true})
    {
        host.site().setConsole([this](const QByteArray &bytes) {
            // Queued, so that the console does not answer from inside the host's own send. The
            // bytes are captured by value because the call runs later.
            QMetaObject::invokeMethod(
                &console, [this, bytes] { console.receive(bytes); }, Qt::QueuedConnection);
        });
        QObject::connect(&console, &Console::SimulatedConsole::sent, [this](QByteArray bytes) {
            if (cutsMessagesShort)
                bytes.remove(bytes.size() / 2, bytes.size() / 2 - 1);
            host.site().receive(bytes);
        });
    }

    // The console is a member of this class and is destroyed before the host in the base class, so
    // the host has to let go of it first.
    ~LiveMeterWindows() override { host.site().setConsole({}); }

    static bool comesAlive(QWidget *page)
    {
        // More than 8 lit meters at the same moment count as alive. Each poll grabs all meters of
        // the page, and the wait gives up after 20 seconds.
        return QTest::qWaitFor([page] { return litMeters(page).size() > 8; }, 20'000);
    }

    Console::SimulatedConsole console;
    bool cutsMessagesShort = false;
};

// The connection is never closed here; it is lost because the shortened messages no longer make
// sense to the host.
TEST_F(LiveMeterWindows, EveryPageMovesAndFallsToNothingWhenTheConsoleIsLost)
{
    using namespace EditorId;
    ASSERT_TRUE(QTest::qWaitFor([this] { return host.api()->isFullyOnline(); }, 20'000));
    for (const GUID &id : {kInputMeter, kOutputMeter, kOutputGRMeter}) {
        QWidget *page = host.openEditor(id);
        EXPECT_TRUE(comesAlive(page)) << qPrintable(page->objectName());
        host.closeEditor(page);
    }

    QWidget *tabs = host.pick("Windows/Meter/OUTPUT GR");
    ASSERT_TRUE(comesAlive(tabs));
    cutsMessagesShort = true;
    ASSERT_TRUE(QTest::qWaitFor([this] { return !host.api()->isFullyOnline(); }, 20'000));
    host.settle();
    // The readings that were on screen must be cleared and not left standing at their last value.
    EXPECT_EQ(litMeters(tabs), QStringList());

    cutsMessagesShort = false;
    // Whole messages alone have to bring the same window back to life, without opening it again.
    EXPECT_TRUE(comesAlive(tabs));
}

} // namespace
