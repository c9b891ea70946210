/*
 * Entry point that hands the arguments on and returns RunApp's result.
 */
#include "app/App.h"

int main(int argc, char** argv) { return parlor::RunApp(argc, argv); }
