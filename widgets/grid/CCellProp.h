#pragma once

/// The measures of one column or one row of a CGrid, in pixels.
struct CCellProp
{
    int cellSize = 13; ///< The inner width or height.
    int gridSize = 1;  ///< The line that follows: right of a column, below a row.
};
