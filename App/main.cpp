/*
 * Sets up the process, then exits with the application's status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "App/Application.h"
#include "App/StandardDescriptors.h"
#include "Engine/Core/LargeBlocks.h"

int main(int argc, char** argv) {
    KeepStandardDescriptorsOpen();
    zk::ReturnLargeBlocksToTheSystem();
    // The program's name stays in as element 0.
    return Application::Run(std::vector<std::string>(argv, argv + argc), std::cout, std::cerr);
}
