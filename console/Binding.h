#pragma once

// Named addresses, and the binding of proxies to them.

#include "memapi/IMemAPI.h"

namespace Console {

/// No sections unless every name in the text is known. A section's channel is 0 for "FE".
TParsedAddress parseNamedAddress(const QString &text);

/// False when the proxy has a name that does not resolve. GUI thread.
bool bindProxy(IMemAPI &api, TMemProxy &proxy, int channel);

/// Binds every proxy of the tree, children before their parents. GUI thread.
void bindTree(IMemAPI &api, QObject &root, int channel);

} // namespace Console
