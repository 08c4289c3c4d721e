/*
 * Adds a window to the Windows menu that shows the time code in large green digits on black. The
 * form holds a single display, which is tied to its source by a named address, and takes its fixed
 * size from it. The add-on at the end describes the menu entry and wraps the form in an editor
 * window.
 */
#include "addons/common/CAddOn.h"
#include "addons/common/FormHelpers.h"
#include "addons/common/TEditorWindow.h"
#include "artwork/theme/Fonts.h"
#include "widgets/meters/CTimeDisplay.h"

#include <QCoreApplication>
#include <QGridLayout>

namespace {

/// 48 points. The display takes three quarters of it.
constexpr int kDigitPixels = 64;

/// The console's time code, in a window as large as its digits.
class TimeDisplay : public CForm
{
    // Gives tr() this class as its context without the need for Q_OBJECT.
    Q_DECLARE_TR_FUNCTIONS(TimeDisplay)

public:
    TimeDisplay() : CForm(nullptr, "TimeDisplay")
    {
        auto *display = new CTimeDisplay(this);
        display->setObjectName("timedisplay");
        setColors(display, Qt::green, Qt::black);
        display->setFont(Theme::font(Theme::Face::Regular, kDigitPixels));
        display->setNamedAddress("00kSetupLocTimeMMC");

        fillWith(this, display)->setObjectName("TimeDisplayLayout");
        // The size hint is read after the font is set, because the digits decide how large the
        // window must be.
        setFixedSize(display->sizeHint());
        // Sets the first title. The qualified name makes plain that this class's version runs,
        // since a constructor doesn't dispatch to a derived one.
        TimeDisplay::languageChange();
    }

protected:
    void languageChange() override { setWindowTitle(tr("Timecode Counter")); }
    // There is nothing to keep between sessions: both methods report success and leave the state
    // alone.
    HRESULT saveState(QVariant * /*state*/) override { return S_OK; }
    HRESULT restoreState(const QVariant * /*state*/) override { return S_OK; }
};

using TimeDisplayIEditorExtensions = TEditorWindow<TimeDisplay>;

struct TimeDisplayAddOn : CAddOn
{
    TimeDisplayAddOn()
        : CAddOn({.className = "TimeDisplayAddOn",
                  .id = GUID("{7CD35050-AFA6-4723-B3B2-135BA13485BA}"),
                  .editors = {{.caption = "Timecode Counter",
                               .menuPath = "&Windows[/]Timecode Counter",
                               .accelerator = "Ctrl+7",
                               .groupPosition = kWindowsMenu,
                               .itemPosition = 701,
                               .flags = eSingleInstance | eStaysOnTop,
                               .windowTag = "TCCOUNT_"}},
                  .newWindow = newWindow<TimeDisplayIEditorExtensions>,
                  .acceptsAnyEditor = true,
                  .noExtensionsResult = E_FAIL})
    {}
};

} // namespace

CORVEX2_ADDON(TimeDisplayAddOn)
