#pragma once

// The workshop's floating refusal: the common text of that id in the tip style.
void showSmithyTip(int textId);
