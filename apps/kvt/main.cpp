#include <cstdio>

int main() {
  std::puts("KVT: there is no window yet.");
  return 0;
}
