/*
 * Shows the composite send display in its input and matrix addressing modes, with some sends fixed
 * and with a layer that can be hidden. build() first writes example values to the model, so that
 * the bars have different lengths and states, then creates four displays that share one label for
 * the level being dragged. Sizes come from SendsLayout, which the painter of their pictures uses
 * as well, so bars and background stay aligned.
 */
#include "memapi/IMemAPI.h"
#include "tools/gallery/Page.h"
#include "tools/gallery/pages/SendsLayout.h"
#include "utilities/ImageHelpers.h"
#include "widgets/controls/CCompositeAux.h"

#include <QCheckBox>
#include <QLabel>

namespace {

using namespace SendsLayout;
using NS_Utilities::loadPixmap;

// Writes one value to a named parameter at the given channel: the name is resolved to an address
// first, and the channel is applied to that address.
void preset(IMemAPI &model, const QString &name, int channel, int value)
{
    // The table holds a bare pointer into these bytes, so they must live until the name has been
    // resolved.
    const QByteArray text = name.toLatin1();
    // The empty second entry marks the end of the table.
    TNamedParam table[] = {{.name = text.constData()}, {}};
    model.MAPI_resolveAddressTable(table);
    model.writeValue(table[0].at(channel), value);
}

// Creates a display with all its pictures and measures. The pattern names the parameter, with %1
// left in it for the widget to fill in.
CCompositeAux *createSends(CCompositeAux::EAddressingMode mode, const char *pattern,
                           QLabel *display)
{
    auto *sends = new CCompositeAux;
    sends->setPixmap(loadPixmap("sends_bak.png"));
    sends->setThumbImage(loadPixmap("send_post_on.png"));
    sends->setOffPostFader(loadPixmap("send_post_off.png"));
    sends->setOnPreFader(loadPixmap("send_pre_on.png"));
    sends->setOffPreFader(loadPixmap("send_pre_off.png"));
    sends->setThumbNailPostImage(loadPixmap("send_post_cap.png"));
    sends->setThumbNailPreImage(loadPixmap("send_pre_cap.png"));
    sends->setHeaderHeight(kHeader);
    // arg() replaces both %1 marks, giving "6;6" here and "54;54" for the layers: one number for
    // each of the two layers.
    sends->setHeaderList(QString("%1;%1").arg(kLayerHeader));
    sends->setLayerList(QString("%1;%1").arg(kLayerHeight));
    sends->setSeparation(kSeparation);
    sends->setMargin(kMargin);
    sends->setNumChildren(kSends);
    sends->setAddrMode(mode);
    sends->setNamedAddress(pattern);
    // The label shows the level text while it changes and is emptied when the alternative display
    // ends.
    QObject::connect(sends, &CCompositeAux::textualValueChange, display, &QLabel::setText);
    QObject::connect(sends, &CCompositeAux::alternativeDisplayEnd, display, &QLabel::clear);
    return sends;
}

void build(Gallery::Sheet &sheet)
{
    for (int send = 0; send < kSends; ++send) {
        const QString number = QString::number(send + 1);
        // False for indexes 2 and 5, so sends 3 and 6 are off and the rest are on.
        const bool on = send % 3 != 2;
        // Input sends have the send number in the parameter name and use channel 0, while the bus
        // parameters below have one name and use the send as channel. Levels fall from 950 to 320
        // here and rise from 300 to 895 there, so the two modes look different.
        preset(sheet.model(), "kInputSend/kLevel" + number, 0, 950 - 90 * send);
        preset(sheet.model(), "kInputSend/kOn" + number, 0, on);
        // The first four sends are post and the last four pre, which brings both picture sets into
        // view.
        preset(sheet.model(), "kInputSend/kPre" + number, 0, send >= kSends / 2);
        preset(sheet.model(), "kBusSendLevel/kLevel", send, 300 + 85 * send);
        preset(sheet.model(), "kBusSendOn/kOn", send, on);
        preset(sheet.model(), "kBusSendPoint/kPoint", send, send % 4);
    }

    // Created ahead of the displays because createSends() connects to it; it goes onto the sheet
    // later, at its place after the matrix.
    auto *display = new QLabel;
    display->setAlignment(Qt::AlignCenter);
    display->setBackgroundRole(QPalette::Base);
    display->setAutoFillBackground(true);
    const auto add = [&](const char *caption, auto mode, const char *pattern) {
        return sheet.add(caption, createSends(mode, pattern, display), kSize);
    };
    sheet.section("CCompositeAux: drag a bar, or click its number");
    add("input", CCompositeAux::eInputs, "FEkInputSend/kLevel%1");
    add("the same, 5 to 8 fixed", CCompositeAux::eInputs, "FEkInputSend/kLevel%1")
        ->setFixed(true, 4, 4);
    add("matrix", CCompositeAux::eMatrix, "%1kBusSendLevel/kLevel");
    sheet.add("dragged level", display, {70, 18});

    sheet.section("Layers");
    CCompositeAux *layered = add("input", CCompositeAux::eInputs, "FEkInputSend/kLevel%1");
    // Passing the display as context ends the connection when it is destroyed, so the lambda
    // cannot run with a dangling pointer.
    QObject::connect(sheet.add("layer mask", new QCheckBox("Hide sends 1 to 4")),
                     &QCheckBox::toggled, layered,
                     [layered](bool hide) { layered->setLayerCollapsed(hide ? 0x02 : 0x03); });
}

const Gallery::Page page("Sends", build);

} // namespace
