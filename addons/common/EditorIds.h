#pragma once

#include "platform/Guid.h"

/// The identifiers by which one add-on opens or embeds the editor of another.
namespace EditorId {

inline constexpr GUID kDcaGroup{"{A0C5F605-06AE-42A5-BC95-36F4EFB7D563}"};
inline constexpr GUID kMuteGroup{"{ECBC421C-A96B-47A8-860F-C6DB13313140}"};

inline constexpr GUID kInputPatch{"{476D943C-48C1-45B5-BBE2-868F6D85BCD8}"};
inline constexpr GUID kOutputPatch{"{5BDE2640-6FD6-45AB-B501-6A532D9324FF}"};
inline constexpr GUID kInputInsertPatch{"{D7B66394-322B-490E-A063-C88AE1E4D36F}"};
inline constexpr GUID kOutputInsertPatch{"{7765F5C2-7A8A-4459-9161-8C228513D0FA}"};
inline constexpr GUID kDirectOutPatch{"{60689D89-8CA3-4A49-93DB-1FB8AEAE22D2}"};

inline constexpr GUID kInputMeter{"{42D0D534-3D24-44F1-B668-B559CBFC18D5}"};
inline constexpr GUID kOutputMeter{"{C743D322-4638-4F51-9992-90DFE9B1DD45}"};
inline constexpr GUID kInputGRMeter{"{DCDD1F33-10BB-4173-A465-C6BCCB935A7A}"};
inline constexpr GUID kOutputGRMeter{"{B9F5AD79-0E54-4591-9079-2BDD88EAD51E}"};

inline constexpr GUID kLibraryWindow{"{2180E9EA-0D61-4604-BE33-6FCC71E6F521}"};

// These four editors are not ours. Until they are installed, placeholders answer for them.

/// View 1 is the scene memory, 2 to 12 are the libraries, and 13 is the event list.
inline constexpr GUID kLibraryPages{"{8FF5A98A-6E8D-4BBD-B919-CEF6DB362535}"};
inline constexpr GUID kSelectiveRecall{"{1083A0FA-FFEB-4388-84C3-F1AF1A1BB96D}"};
inline constexpr GUID kRecallSafe{"{6DB05177-93B1-4D19-B4B0-8D8B1260AC5E}"};
inline constexpr GUID kPatchList{"{79454F45-1FE1-41D1-9EF6-3684D7FB48CA}"};

} // namespace EditorId
