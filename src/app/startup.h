#pragma once

namespace app {

// The program's main routine.
int run(int argc, char** argv);

}  // namespace app
