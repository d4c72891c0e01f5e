/*
 * Runs the shared program as the premium edition and returns its result.
 */
#include "edition/editions.h"

int main(int argc, char** argv) {
    return zarvo::Run(zarvo::Premium_Edition(), argc, argv);
}
