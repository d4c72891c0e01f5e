/*
 * Runs the shared program as the standard edition and returns its result.
 */
#include "edition/editions.h"

int main(int argc, char** argv) {
    return zarvo::Run(zarvo::Standard_Edition(), argc, argv);
}
