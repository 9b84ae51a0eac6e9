#include <iostream>
#include <string>
#include <vector>

#include "App/Application.h"

int main(int argc, char** argv) {
    return Application::Run(std::vector<std::string>(argv, argv + argc), std::cout, std::cerr);
}
