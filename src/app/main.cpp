// Process entry: the window layer first, then start-up and the message loop.
#include "app/startup.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    platform::init(argc, argv);
    return app::run_program();
}
