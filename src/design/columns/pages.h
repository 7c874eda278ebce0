// The picture pages that only the column and wall windows open, each drawn with lines and
// texts: the shear-wall example, the biaxial column, SP 16's balanced loads, the stability
// index, the input demo of the effective-length window, the comparison of design methods and
// the column whose neutral axis lies at infinity.
#pragma once

#include "design/columns/page_kit.h"

namespace kvt {

class ILLSHEARFRM : public columns::PicturePage {
 public:
  ILLSHEARFRM();
};

class BIAXIALFRM : public columns::PicturePage {
 public:
  BIAXIALFRM();
};

class SP16FRM : public columns::PicturePage {
 public:
  SP16FRM();
};

class BRACEDFRM : public columns::PicturePage {
 public:
  BRACEDFRM();
};

class colorientationfrm : public columns::PicturePage {
 public:
  colorientationfrm();
};

class WSMFRM : public columns::PicturePage {
 public:
  WSMFRM();
};

class COLSTRESSSTRAINFRM : public columns::PicturePage {
 public:
  COLSTRESSSTRAINFRM();
};

}  // namespace kvt
