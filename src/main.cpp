/*
 * Passes the arguments and standard streams to GameApp::Run and returns its result.
 */
#include <iostream>

#include "app/window/GameApp.h"

int main(int argc, char** argv) {
    return GameApp::Run(argc, argv, std::cout, std::cerr);
}
