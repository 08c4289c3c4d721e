#pragma once

#include <QColor>
#include <QRect>
#include <QString>

/// Where everything on the fade time page stands, for its widgets and for its painter.
namespace Layout {

inline constexpr QSize kPanelSize{675, 505};
inline constexpr char kBackground[] = "fade_bak.png";
inline constexpr QColor kFieldBackground{49, 50, 119};

inline constexpr int kColumns = 8;
inline constexpr QSize kPitch{38, 57};

// The widgets of one channel, from the corner of its cell.
inline constexpr QRect kFadeSwitch{0, 0, 37, 11};
inline constexpr QRect kTimeField{1, 13, 35, 13};
inline constexpr QRect kOffsetField{1, 37, 35, 13};

/// The channels that are set and cleared together.
enum class Side { Input, Output };

/// The strip of a fade switch that bears that number or letter.
inline QString switchStrip(const QString &label)
{
    return QString("fade_nsw_%1.png").arg(label.toLower());
}

/// The channels of one kind.
struct Group
{
    const char *title;
    const char *prefix;
    int count;
    QRect geometry;
    const char *element;
    Side side;
    /// The fields' upper limit until they are bound.
    int maximum = 600;
    int firstChannel = 0;
    /// 2 for stereo channels, whose left half stands for both.
    int step = 1;
    int topMargin = 0;
    bool lettered = false;

    QString picture() const { return QString("fade_%1_bak.png").arg(prefix); }
    QString label(int id) const { return lettered ? QChar('A' + id) : QString::number(id + 1); }
    constexpr int channel(int id) const { return firstChannel + step * id; }
    constexpr QPoint cell(int id) const
    {
        return {kPitch.width() * (id % kColumns), topMargin + kPitch.height() * (id / kColumns)};
    }
};

// clang-format off
inline constexpr Group kGroups[] = {
    {.title = "INPUT",  .prefix = "input",  .count = 48, .geometry = {15, 83, 303, 336},  .element = "kInputFadeTime",  .side = Side::Input,  .maximum = 6000, .topMargin = 1},
    {.title = "ST IN",  .prefix = "stin",   .count = 4,  .geometry = {15, 446, 151, 50},  .element = "kInputFadeTime",  .side = Side::Input,  .maximum = 6000, .firstChannel = 0x30, .step = 2},
    {.title = "FX RTN", .prefix = "fxrtn",  .count = 4,  .geometry = {167, 446, 151, 50}, .element = "kInputFadeTime",  .side = Side::Input,  .firstChannel = 0x38, .step = 2},
    {.title = "MIX",    .prefix = "mix",    .count = 24, .geometry = {356, 84, 303, 164}, .element = "kMixFadeTime",    .side = Side::Output, .maximum = 6000},
    {.title = "MATRIX", .prefix = "matrix", .count = 8,  .geometry = {356, 277, 303, 50}, .element = "kMatrixFadeTime", .side = Side::Output},
    {.title = "STEREO", .prefix = "stereo", .count = 2,  .geometry = {356, 355, 75, 50},  .element = "kStereoFadeTime", .side = Side::Output, .step = 2, .lettered = true},
    {.title = "DCA",    .prefix = "dca",    .count = 8,  .geometry = {356, 446, 303, 50}, .element = "kDCAFadeTime",    .side = Side::Input},
};
// clang-format on

inline constexpr const Group &kInputs = kGroups[0];

struct Face
{
    const char *strip;
    const char *text;
    QSize size;
};

inline constexpr Face kEnable{"fade_nsw_enable.png", "ENABLE", {37, 11}};
inline constexpr Face kAllInputs{"fade_tsw_allinputchannel.png", "ALL INPUT CHANNELS", {81, 11}};
inline constexpr Face kSameAsFading{"fade_tsw_sameasfading.png", "SAME AS FADING", {81, 11}};
inline constexpr Face kSetAll{"fade_psw_setall.png", "SET ALL", {51, 11}};
inline constexpr Face kClearAll{"fade_psw_clearall.png", "CLEAR ALL", {51, 11}};

/// A switch for the whole scene.
struct GlobalSwitch
{
    const char *name;
    QPoint position;
    Face face;
    const char *parameter;
    const char *caption = "";
    /// See COnOffButton::boolClipValue().
    int boolClipValue = 0;
};

/// A button that turns every fade switch of a side on or off.
struct SideButton
{
    const char *name;
    QPoint position;
    Side side;
    bool on;

    constexpr Face face() const { return on ? kSetAll : kClearAll; }
};

// clang-format off
inline constexpr GlobalSwitch kGlobalSwitches[] = {
    {.name = "fading_Button",     .position = {51, 20},  .face = kEnable,       .parameter = "kFadeLevelOn", .caption = "FADING"},
    {.name = "panning_Button",    .position = {229, 20}, .face = kEnable,       .parameter = "kFadePanOn",   .caption = "PANNING"},
    {.name = "allinput_Button",   .position = {269, 14}, .face = kAllInputs,    .parameter = "kFadePanMode", .boolClipValue = 2},
    {.name = "allinput_Button_2", .position = {269, 26}, .face = kSameAsFading, .parameter = "kFadePanMode", .boolClipValue = 1},
};

inline constexpr SideButton kSideButtons[] = {
    {.name = "setAll_Input",    .position = {224, 53}, .side = Side::Input,  .on = true},
    {.name = "clearAll_Input",  .position = {277, 53}, .side = Side::Input,  .on = false},
    {.name = "setAll_Output",   .position = {566, 53}, .side = Side::Output, .on = true},
    {.name = "clearAll_Output", .position = {619, 53}, .side = Side::Output, .on = false},
};
// clang-format on

} // namespace Layout
