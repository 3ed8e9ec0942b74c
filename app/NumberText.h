#pragma once

#include <QString>

namespace app {

// A single-precision number as its shortest decimal text: "1024", "-15", "853.3333".
// Whole values carry no decimal point.
QString shortestSingleText(float value);

} // namespace app
