#pragma once

/// Ends the process, with every thread's stack, when a test of this program makes no progress for
/// a while: from the start of its fixture to the end of its tear-down. Any thread.
namespace HangWatch {

/// Each round of a test is progress.
void progress();

} // namespace HangWatch
