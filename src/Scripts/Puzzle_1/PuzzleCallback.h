// PuzzleCallback: how a board, a grid of cells or a spelled word tells its manager that a whole task is
// done (a puzzle solved, an animal found, a letter placed).
#pragma once

class PuzzleCallback {
public:
    virtual void OnMatched() = 0;

protected:
    ~PuzzleCallback() = default;
};
