#pragma once

class IMemAPI;

/// Sets the console up for a small band, so that the pictures have something to show.
/// Throws std::runtime_error when the model refuses a value. GUI thread only.
void setUpExampleShow(IMemAPI &model);
