#pragma once

/// The whole of corvex2-editor. It makes the application object, and returns the exit status.
int runEditor(int argc, char *argv[]);
