#include "common/generator.h"

int main(int argc, char** argv) {
    corvane::content::Generator generator(argc, argv);
    return generator.run();
}
