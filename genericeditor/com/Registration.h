#pragma once

// Announces the component's two classes to COM, and the component to the host. Both functions stop
// at the first step that fails, and leave what they have done. Any thread.

bool registerComponent();
bool unregisterComponent();
