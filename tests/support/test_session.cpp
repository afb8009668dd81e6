#include "support/test_session.h"

// One session, built on first use and shared by every test.
session& test_session() {
  static session s;
  return s;
}
