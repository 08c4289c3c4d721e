/*
 * Shows list widgets over libraries of stored fader levels: a full list, a list with centred
 * selection, and a pair that acts as one. Each library is an in-memory set of slots tied to a
 * fader address of the sheet's model. Lists are styled by one template and filled from a library,
 * and a column of keys then runs the list's operations. Lists share slots only if they are given
 * the same library, as the pair is.
 */
#include "artwork/theme/Fonts.h"
#include "artwork/theme/Theme.h"
#include "memapi/IMemAPI.h"
#include "tools/gallery/Page.h"
#include "tools/gallery/library/LevelRow.h"
#include "utilities/ImageHelpers.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/lists/CPairedListWidge.h"

#include <QBoxLayout>
#include <QScrollBar>

#include <utility>

namespace {

using Gallery::LevelLibrary;
using Gallery::LevelRow;

constexpr int kSlotCount = 30;
constexpr int kRowHeight = 20;
constexpr int kListHeight = 232;
constexpr int kPadding = 6;
constexpr int kLevelContent = 1;
constexpr int kKnobValueFrames = 61;

// Describes a key: name selects its picture, attach hands the button to the list, and operation is
// what a click runs on that list.
struct Key
{
    const char *name;
    void (CListWidge::*attach)(COnOffButton *);
    void (*operation)(CListWidge &);
};

constexpr Key kKeys[] = {
    {"STORE", &CListWidge::setStore, [](CListWidge &list) { list.Store(); }},
    {"RECALL", &CListWidge::setRecall, [](CListWidge &list) { list.Recall(); }},
    {"CLEAR", &CListWidge::setClear, [](CListWidge &list) { list.Clear(); }},
    {"UNDO", &CListWidge::setUndo, [](CListWidge &list) { list.Undo(true); }},
    {"PROTECT", &CListWidge::setProtect, [](CListWidge &list) { list.Protect(); }},
};

// Each call makes a separate library, so storing or clearing in one example leaves the others as
// they were.
std::shared_ptr<LevelLibrary> createLibrary(IMemAPI &model)
{
    // The empty second entry ends the table for MAPI_resolveAddressTable(). Once resolved, entry 0
    // yields the fader address for index 0.
    TNamedParam fader[] = {{.name = "kInputFader/kFader"}, {}};
    model.MAPI_resolveAddressTable(fader);
    auto library = std::make_shared<LevelLibrary>(LevelLibrary{&model, fader[0].at(0)});
    library->contents = {
        {.level = {"Unity", 823}, .preset = true},
        {.level = {"Walk in", 540, 48}},
        {.level = {"Opening", 790, 1}},
        {.level = {"Ballad", 700, 2}},
        {},
        {.level = {"Solo", 900, 7, true}},
        {.level = {"Encore", 860, 3}},
    };
    // Seven slots are written out, one of them empty. Resizing to 30 appends 23 more empty ones,
    // which gives the list enough rows to scroll.
    library->contents.resize(kSlotCount);
    return library;
}

// Works for both list classes and returns the exact type, so that the pair can still call its own
// methods. Sizes and titles are parallel lists separated by semicolons and need the same number of
// columns.
template<class List>
List *createList(const char *sizes, const char *titles, int width)
{
    auto *list = new List;
    QPalette colours;
    colours.setColor(QPalette::Window, Theme::kWell);
    list->setPalette(colours);
    list->setFont(Theme::font(Theme::Face::Regular, 11));
    list->setFrameShape(QFrame::NoFrame);
    list->setColTitle(Theme::kControl);
    list->setcolTitleBorder(Theme::kOutline);
    list->setColourTitleTxt(Theme::kTitle);
    list->setColNormText(Theme::kValue);
    list->setColSelectBack(Theme::kAccent);
    list->setColSelectText(Theme::kLegendOnTint);
    list->setVertLines(Theme::kSection);
    list->setHoriLines(Theme::kSection);
    list->setRowHeight(kRowHeight);
    list->setColSizes(sizes);
    list->setColTitles(titles);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setContentType(kLevelContent);
    list->setAcceptDrops(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // width is for the columns alone, and the scroll bar's width is added so that it does not
    // cover the last one.
    list->setFixedSize(width + list->verticalScrollBar()->sizeHint().width(), kListHeight);
    return list;
}

QWidget *createKeys(CListWidge *list)
{
    auto *keys = new QWidget;
    auto *column = new QVBoxLayout(keys);
    column->setContentsMargins({});
    for (const Key &key : kKeys) {
        auto *button = new COnOffButton;
        button->setCombinedImage(NS_Utilities::loadPixmap(QString("slot_%1.png").arg(key.name)));
        button->setnSubImages(4);
        button->setHasDisableImage(true);
        column->addWidget(button);
        (list->*key.attach)(button);
        // Capturing key by reference is sound because it refers to an element of kKeys, which
        // lives as long as the program. With list as the context, the connection ends when the
        // list is deleted.
        QObject::connect(button, &COnOffButton::clicked, list,
                         [&key, list] { key.operation(*list); });
    }
    return keys;
}

void addSingleLists(Gallery::Sheet &sheet)
{
    sheet.section("CListWidge");
    // The numbers before the dots add up to the width: 36 + 120 + 64 + 64 + 36 = 320. Change them
    // together.
    auto *list =
        createList<CListWidge>("36.3;120.2;64.3;64.3;36", "No.;Name;Level;Source;Lock", 320);
    Gallery::fillList(*list, createLibrary(sheet.model()));
    sheet.add("double-click a name or a level, click a source, drag rows", list);
    sheet.add("operations", createKeys(list));

    auto *dial = new CDial;
    dial->setCombinedImage(NS_Utilities::loadPixmap("sample_knob.png"));
    // 61 frames show values, and one more at index 61 shows the disabled state.
    dial->setnSubImages(kKnobValueFrames + 1);
    dial->setdisabledImageIndex(kKnobValueFrames);
    dial->setNamedAddress("FEkInputFader/kFader");
    sheet.add("the stored fader", dial);

    auto *centred = createList<CListWidge>("36.3;110:64.1", "No.;SCENE,Name:Level", 210);
    // Replaces the extended selection that createList() sets, since only a single row can be kept
    // in the centre.
    centred->setSelectionMode(QAbstractItemView::SingleSelection);
    centred->setDoCentreSel(true);
    Gallery::fillList(*centred, createLibrary(sheet.model()), kPadding);
    sheet.add("centred selection, sub-columns", centred);
}

void addPair(Gallery::Sheet &sheet)
{
    sheet.section("CPairedListWidge");
    auto *left = createList<CPairedListWidge>("36.3;120", "No.;Name", 156);
    auto *right = createList<CPairedListWidge>("64.3;64.3;36", "Level;Source;Lock", 164);
    // One library for both halves, so that a row on the left and the same row on the right are one
    // slot.
    const std::shared_ptr<LevelLibrary> library = createLibrary(sheet.model());
    Gallery::fillList(*left, library);
    // The right half starts at the level field, because the left half already shows number and
    // name.
    Gallery::fillList(*right, library, 0, LevelRow::Level);
    // Runs once in each direction, so either list knows and scrolls the other. The scroll bars do
    // not call each other for ever, because a QScrollBar emits valueChanged only when its value
    // really changes.
    for (const auto &[list, other] : {std::pair(left, right), {right, left}}) {
        list->setPair(other);
        list->setOtherList(other);
        QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged,
                         other->verticalScrollBar(), &QScrollBar::setValue);
    }
    sheet.add("two lists", left);
    sheet.add("of the same slots", right);
    // One set of keys, attached to the left list, serves the pair.
    sheet.add("operations", createKeys(left));
}

void build(Gallery::Sheet &sheet)
{
    addSingleLists(sheet);
    addPair(sheet);
}

const Gallery::Page page("Lists", build);

} // namespace
