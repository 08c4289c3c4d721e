/*
 * Offers one locked effect window for each unit and one more that follows the console. Views count
 * from 1 and units from 0, so view 1 is unit 0, and kFollowingView comes after the last unit.
 * describeEditor() first looks for another add-on registered for the unit's effect and returns
 * that add-on's descriptor, marked with the view number used here; otherwise it describes its own
 * window. notify() keeps the helper that gives the menu items their texts.
 */
#include "addons/common/CAddOn.h"
#include "addons/common/TEditorWindow.h"
#include "addons/common/libHelper.h"
#include "addons/effect/EFFECT.h"
#include "addons/effect/EFFECTMenuHelper.h"
#include "addons/effect/EffectUnit.h"
#include "interfaces/IClientServices.h"
#include "memapi/SorrelIMemAPI.h"
#include "utilities/BasicHelpers.h"
#include "widgets/controls/COnOffButton.h"

#include <memory>

namespace {

using EFFECTIEditorExtensions = TEditorWindow<EFFECT>;

/// The views before it are locked to the unit of their number.
constexpr int kFollowingView = Layout::kUnits + 1;
constexpr quint16 kMenuPosition = 800;
constexpr quint8 kEffectLibraryPage = 9;

constexpr bool isUnitView(int view)
{
    return view >= 1 && view <= Layout::kUnits;
}

QList<EditorInfo> views()
{
    const QString caption = "Effect Editor - %1";
    const QString menu = "&Windows[/]Effect Editor[/]";

    QList<EditorInfo> editors;
    for (int view = 1; isUnitView(view); ++view) {
        // EFFECTMenuHelper gives the items their texts.
        editors.append({.caption = caption.arg(view),
                        .menuPath = menu + QString::number(view),
                        .groupPosition = kWindowsMenu,
                        .itemPosition = quint16(kMenuPosition + view),
                        .windowTag = "FX__EDIT"});
    }
    editors.first().flags |= eSeparatorBefore;
    // Last in the list but first in the menu, as its position is kMenuPosition itself and the
    // units have 801 and up. Together with the separator it takes up the two items that
    // EFFECTMenuHelper skips.
    editors.append({.caption = caption.arg(kFollowingView),
                    .menuPath = menu + "Effect Editor",
                    .accelerator = "Ctrl+8",
                    .groupPosition = kWindowsMenu,
                    .itemPosition = kMenuPosition});
    return editors;
}

/// Offers the effect editor, and hands a unit over to the add-on that has a window of its own for
/// the unit's effect. GUI thread only.
class EFFECTAddOn : public CAddOn
{
public:
    EFFECTAddOn()
        : CAddOn({.className = "EFFECTAddOn",
                  .id = GUID("{BDCCE7BE-08B7-4E95-A5B7-A2965BC8F3DD}"),
                  .editors = views(),
                  .acceptsAnyEditor = true})
    {}

    HRESULT connect(IMemAPI *api, IClientServices *services) override
    {
        CAddOn::connect(api, services);
        return services ? S_OK : E_FAIL;
    }

    HRESULT notify(int event) override
    {
        // The helper refers to the menu and the model, so it goes before a new menu is looked up
        // and when the interface is removed.
        if (event == eMenusBuilt || event == eUserInterfaceRemoved)
            m_menuHelper.reset();
        if (event == eMenusBuilt && NS_Utilities::mainThreadRunning() && services()) {
            QMenu *menu = nullptr;
            services()->findMenu("Effect Editor", &menu);
            if (menu && memAPI())
                m_menuHelper = std::make_unique<EFFECTMenuHelper>(*memAPI(), *menu);
        }
        return S_OK;
    }

    TEditorDescriptor *describeEditor(int index, HRESULT *result) override
    {
        const int view = index & kViewIndexMask;
        int editorIndex = 0;
        IGenericEditorPluginInterface *owner =
            isUnitView(view) ? findAddOnEffect(view - 1, editorIndex) : nullptr;
        // Passes the index on unmasked, because describeOwnEditor() reads the bits above the view.
        if (!owner)
            return describeOwnEditor(index, result);

        TEditorDescriptor *descriptor = owner->describeEditor(editorIndex, result);
        if (!descriptor)
            return answer(nullptr, E_FAIL, result);
        descriptor->owner = owner;
        // Holds this add-on's view, not editorIndex, by which the owner was asked.
        descriptor->ownerIndex = view;
        return answer(descriptor, S_OK, result);
    }

    TEditorDescriptor *describeOwnEditor(int index, HRESULT *result) override
    {
        const int view = index & kViewIndexMask;
        // An index above the mask asks only for views that another add-on takes over. A unit view
        // without such an add-on then fails, while the following view is still described.
        const bool onlyHandedOver = index > kViewIndexMask;
        if (onlyHandedOver && isUnitView(view))
            return answer(nullptr, E_FAIL, result);
        return CAddOn::describeEditor(view, result);
    }

    QWidget *createEditor(int index, HRESULT *result) override
    {
        return CAddOn::createEditor(index & kViewIndexMask, result);
    }

    HRESULT showView(QWidget *window, int index) override
    {
        auto *editor = dynamic_cast<EFFECTIEditorExtensions *>(window);
        // The following view is refused, as it is not tied to a unit; view 3 selects unit 2.
        if (!editor || !isUnitView(index))
            return E_FAIL;
        editor->selectUnit(index - 1);
        return S_OK;
    }

private:
    QWidget *createWindow(int view) override
    {
        const bool locked = isUnitView(view);
        // A locked view needs both the model and the services; the following view is made without
        // that test.
        if (locked && !(memAPI() && services()))
            return nullptr;
        auto *window = new EFFECTIEditorExtensions(this, locked);
        NSLibraryCommon::createLibHelper(window, services(), window->libraryButton(),
                                         kEffectLibraryPage);
        return window;
    }

    /// The loaded add-on that has registered a view for the effect that an active unit runs.
    IGenericEditorPluginInterface *findAddOnEffect(int unit, int &editorIndex) const
    {
        auto *api = dynamic_cast<SorrelIMemAPI *>(memAPI());
        if (!api || !services() || !EffectUnit::isActive(*api, unit))
            return nullptr;

        QUuid id;
        IGenericEditorPluginInterface *addOn = nullptr;
        // The order matters: the call fills in id and editorIndex, which are tested before the
        // look-up uses id. The caller may use editorIndex only when the result is not null, for a
        // failed search can leave it changed.
        const bool found =
            api->MAPI_getAssociatedEditor(EffectUnit::kElement, EffectUnit::kTypeIndex, short(unit),
                                          EffectUnit::type(*api, unit), id, editorIndex)
                == S_OK
            && !id.isNull() && editorIndex >= 1 && services()->findAddOn(&id, &addOn) == S_OK;
        return found ? addOn : nullptr;
    }

    std::unique_ptr<EFFECTMenuHelper> m_menuHelper;
};

} // namespace

CORVEX2_ADDON(EFFECTAddOn)
