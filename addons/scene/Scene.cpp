/*
 * Builds the scene window's tabs from kScenePages and fills the one page without an editor id with
 * the fade time panel, whose widgets are laid out from the tables in Layout. Each channel widget
 * gets a text address that names its parameter. The constructor also fills m_fadeSwitches, one
 * entry per group in the order of Layout::kGroups. Both handle_VerticalChange() and switchAll()
 * look their buttons up there by group and id, so they need a finished constructor.
 */
#include "addons/scene/Scene.h"

#include "addons/common/FormHelpers.h"
#include "addons/scene/Pages.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/IMemAPIxtnd.h"
#include "utilities/ImageSource.h"
#include "widgets/containers/CHVTabWidget.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CTextSlider.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QDataStream>
#include <QGridLayout>

#include <memory>

namespace {

// The time fields count in tenths of a second: a maximum of 6000 stands for 600 seconds, the
// default of 600 for 60.
constexpr int kTenthsPerSecond = 10;

COnOffButton *addSwitch(QWidget *parent, const ImageButton &button)
{
    // Without focus of its own, a clicked switch leaves the keyboard focus where it was, for
    // instance in a time field.
    COnOffButton *widget = addButton(parent, button);
    widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

// Serves both the fade time and the start offset, which differ only in name, place and address.
// Click focus means that the Tab key does not reach the field.
void addTimeField(QWidget *parent, const QString &name, const QRect &geometry, int maximum,
                  const QString &address)
{
    auto *field = new CTextSlider(parent);
    field->setObjectName(name);
    field->setGeometry(geometry);
    setColors(field, Theme::kValue, Layout::kFieldBackground);
    field->setFocusPolicy(Qt::ClickFocus);
    field->setMaxValue(maximum);
    field->setRangeDiv(kTenthsPerSecond);
    field->setTableId(-1);
    field->setEditable(true);
    field->setMatchLabel("----");
    field->setNamedAddress(address);
}

/// Returns the group's fade switches, whose ids count its channels from 0.
QButtonGroup *addGroup(QWidget *panel, const Layout::Group &group)
{
    // Parent of all the group's widgets, so the cells below count from the group's corner and not
    // from the panel's.
    auto *frame =
        new CPanel(panel, QString("%1_BGroup").arg(group.prefix), group.geometry, group.picture());
    auto *switches = new QButtonGroup(frame);
    switches->setObjectName(frame->objectName());
    // A QButtonGroup is exclusive by default, and switching one channel on would then switch
    // another off.
    switches->setExclusive(false);
    for (int id = 0; id < group.count; ++id) {
        const auto name = [&](const char *role) {
            return QString::asprintf("%s_%s%d", group.prefix, role, id + 1);
        };
        // The channel goes in as two hex digits. The second ST IN has id 1, so 0x30 + 2 * 1 gives
        // "32kInputFadeTime/kFadeTime".
        const auto address = [&](const char *parameter) {
            return QString::asprintf("%02X%s/%s", group.channel(id), group.element, parameter);
        };
        // Eight cells to a row: input id 9 falls in column 1 of row 1, at (38, 1 + 57), which puts
        // its time field at (39, 71).
        const QPoint cell = group.cell(id);
        const ImageButton fade{.name = name("Fade"),
                               .geometry = Layout::kFadeSwitch.translated(cell),
                               .strip = Layout::switchStrip(group.label(id)),
                               .address = address("kFadeLevelOn")};
        // The explicit id is what member() searches by. Left out, Qt would hand out negative ids
        // of its own.
        switches->addButton(addSwitch(frame, fade), id);
        addTimeField(frame, name("Edit"), Layout::kTimeField.translated(cell), group.maximum,
                     address("kFadeTime"));
        addTimeField(frame, name("Offset"), Layout::kOffsetField.translated(cell), group.maximum,
                     address("kFadeStartOffset"));
    }
    return switches;
}

// The cast holds because addGroup() puts nothing but COnOffButtons into these groups. The id must
// lie below the group's count, as button() returns null for an unknown one.
COnOffButton *member(const QButtonGroup *switches, int id)
{
    return static_cast<COnOffButton *>(switches->button(id));
}

} // namespace

Scene::Scene(QWidget *parent)
    : CMemoryTabForm(parent, "Scene",
                     {.layoutName = "SceneLayout",
                      .tabWidgetName = "SceneTab",
                      .stackName = "widgetStack",
                      .stackOrigin = {26, 26}})
{
    for (const ScenePage &page : kScenePages) {
        const QUuid editor = page.editor;
        QWidget *widget = appendPage(page.pageName, editor, page.view);
        if (editor.isNull())
            addFadeTimePanel(widget);
    }
    // Named with its class because virtual calls do not reach a derived class during construction;
    // the same goes for sizeHint() below.
    Scene::languageChange();
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setMinimumSize(870, 600);
    resize(Scene::sizeHint());
}

void Scene::addFadeTimePanel(QWidget *page)
{
    auto *panel = new CPanel(page, "frame48", {{}, Layout::kPanelSize}, Layout::kBackground);
    panel->setMaximumSize(Layout::kPanelSize);
    fillWith(page, panel)->setObjectName("page_FadeTimeLayout");

    // Appending in table order keeps index i of m_fadeSwitches matched to kGroups[i], with the
    // inputs first.
    for (const Layout::Group &group : Layout::kGroups)
        m_fadeSwitches.append(addGroup(panel, group));

    for (const Layout::GlobalSwitch &item : Layout::kGlobalSwitches) {
        addSwitch(panel, {.name = item.name,
                          .geometry = {item.position, item.face.size},
                          .strip = item.face.strip,
                          .address = QString("00kSceneFadeTimeEnable/") + item.parameter})
            ->setBoolClipValue(item.boolClipValue);
    }

    // These carry no address, since they stand for no parameter of their own. They are not
    // checkable either, so each click is a plain command and leaves no state behind.
    for (const Layout::SideButton &item : Layout::kSideButtons) {
        COnOffButton *button = addSwitch(panel, {.name = item.name,
                                                 .geometry = {item.position, item.face().size},
                                                 .strip = item.face().strip});
        button->setCheckable(false);
        connect(button, &COnOffButton::clicked, this,
                [this, item] { switchAll(item.side, item.on); });
    }
}

void Scene::languageChange()
{
    QStringList titles;
    for (const ScenePage &page : kScenePages)
        titles.append(tr(page.title));
    setWindowTitle(tr("Scene"));
    // The titles travel as one string parted by semicolons, in the order in which the pages were
    // appended, so a translated title must not contain a semicolon.
    tabWidget()->setTitleString(titles.join(';'));
}

void Scene::bindTo(IMemAPI &api)
{
    CSimpleNotifier::Create(api, this, QString("00kSetupPairMode/kPairMode"),
                            CSimpleNotifier::kBindLater, &Scene::handle_VerticalChange);
    CMemoryTabForm::bindTo(api);
}

QString Scene::unsavedWarning(IMemAPIxtnd &model) const
{
    return model.MAPI_documentModified(IMemAPIxtnd::kSceneDocument) ? tr("Scene is not saved yet !")
                                                                    : QString();
}

// Swaps only the pictures; ids and addresses stay as addGroup() set them.
void Scene::handle_VerticalChange(int value)
{
    const Layout::Group &inputs = Layout::kInputs;
    for (int id = 0; id < inputs.count; ++id) {
        // Vertical pairs stand side by side: 1, 25, 2, 26 and so on.
        const int shown = value == 0 ? id : id / 2 + id % 2 * (inputs.count / 2);
        // With a value other than 0, id 5 shows index 5 / 2 + 1 * 24 = 26, which is the label 27.
        // The first and the last switch keep their numbers, as 0 gives 0 and 47 gives 23 + 24.
        COnOffButton *button = member(m_fadeSwitches.constFirst(), id);
        button->setCombinedImage(ImageSource::pixmap(Layout::switchStrip(inputs.label(shown))));
        button->reloadImage();
    }
}

// Side::Input gathers 48 + 4 + 4 + 8 = 64 switches, the DCAs among them, and Side::Output 24 + 8 +
// 2 = 34.
void Scene::switchAll(Layout::Side side, bool on)
{
    QList<COnOffButton *> switches;
    for (qsizetype group = 0; group < m_fadeSwitches.size(); ++group) {
        if (Layout::kGroups[group].side != side)
            continue;
        for (int id = 0; id < Layout::kGroups[group].count; ++id)
            switches.append(member(m_fadeSwitches.at(group), id));
    }

    // Written before any switch changes, so that the undo step holds the earlier state.
    auto snapshot = std::make_unique<QBuffer>();
    snapshot->open(QIODevice::WriteOnly);
    QDataStream stream(snapshot.get());
    for (COnOffButton *button : std::as_const(switches))
        button->copyParameters(stream);
    // Closed before it is handed over, because a QBuffer has to be closed before it can be opened
    // anew for reading.
    snapshot->close();

    for (COnOffButton *button : std::as_const(switches))
        button->setChecked(on);
    // Ownership leaves the unique_ptr only here. Without an API the switches still change, but no
    // undo step is made and the buffer is freed on return.
    if (IMemAPI *api = memAPI())
        api->MAPI_pushUndoObject(snapshot.release());
}
