// The yardstick of quillo-calc's start-up: the least a C++ program built
// the same way does.
#include <iostream>

int main() {
  std::cout << "Hello, world\n";
  return 0;
}
