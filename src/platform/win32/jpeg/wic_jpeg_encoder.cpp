// JPEG files through the Windows Imaging Component, the encoder every Windows has: a JPEG encoder
// writes into a stream in memory, whose bytes become the caller's file.
#include <objbase.h>
#include <wincodec.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/jpeg_encoder.h"
#include "platform/win32/os/win32_files.h"

namespace wrenly::platform {

namespace {

// Releases a COM interface when it goes.
template <typename T>
class Com {
 public:
  Com() = default;
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
  ~Com() {
    if (p_ != nullptr) p_->Release();
  }
  T** out() { return &p_; }
  T* operator->() const { return p_; }
  T* get() const { return p_; }

 private:
  T* p_ = nullptr;
};

// COM for this thread while an encoding lasts; a thread that has it already keeps it as it was.
class ComUse {
 public:
  ComUse() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ComUse(const ComUse&) = delete;
  ComUse& operator=(const ComUse&) = delete;
  ~ComUse() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }

 private:
  HRESULT result_;
};

// The rows as the encoder takes them: blue, green, red.
HRESULT WriteRows(IWICBitmapFrameEncode* frame, const Image& picture) {
  const auto width = static_cast<std::size_t>(picture.width);
  const UINT stride = static_cast<UINT>((width * 3 + 3) & ~std::size_t{3});
  std::vector<BYTE> row(stride, 0);
  for (std::size_t y = 0; y < static_cast<std::size_t>(picture.height); ++y) {
    const Colour* from = picture.pixels.data() + y * width;
    for (std::size_t x = 0; x < width; ++x) {
      row[3 * x] = static_cast<BYTE>(from[x] >> 16);
      row[3 * x + 1] = static_cast<BYTE>(from[x] >> 8);
      row[3 * x + 2] = static_cast<BYTE>(from[x]);
    }
    if (const HRESULT result = frame->WritePixels(1, stride, stride, row.data()); FAILED(result)) {
      return result;
    }
  }
  return S_OK;
}

HRESULT SetQuality(IPropertyBag2* options, int quality) {
  PROPBAG2 option{};
  option.pstrName = const_cast<LPOLESTR>(L"ImageQuality");
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_R4;
  value.fltVal = static_cast<float>(quality) / 100.0f;
  return options->Write(1, &option, &value);
}

HRESULT EncodeFrame(IWICBitmapEncoder* encoder, const Image& picture, int quality) {
  Com<IWICBitmapFrameEncode> frame;
  Com<IPropertyBag2> options;
  HRESULT result = encoder->CreateNewFrame(frame.out(), options.out());
  if (SUCCEEDED(result)) result = SetQuality(options.get(), quality);
  if (SUCCEEDED(result)) result = frame->Initialize(options.get());
  if (SUCCEEDED(result)) {
    result = frame->SetSize(static_cast<UINT>(picture.width), static_cast<UINT>(picture.height));
  }
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  if (SUCCEEDED(result)) result = frame->SetPixelFormat(&format);
  if (SUCCEEDED(result) && format != GUID_WICPixelFormat24bppBGR) result = E_UNEXPECTED;
  if (SUCCEEDED(result)) result = WriteRows(frame.get(), picture);
  if (SUCCEEDED(result)) result = frame->Commit();
  return result;
}

// The stream's bytes, from its start to its end.
HRESULT CopyOut(IStream* stream, std::string& file) {
  HGLOBAL memory = nullptr;
  HRESULT result = GetHGlobalFromStream(stream, &memory);
  STATSTG status{};
  if (SUCCEEDED(result)) result = stream->Stat(&status, STATFLAG_NONAME);
  if (FAILED(result)) return result;
  const void* bytes = GlobalLock(memory);
  if (bytes == nullptr) return HRESULT_FROM_WIN32(GetLastError());
  file.assign(static_cast<const char*>(bytes), static_cast<std::size_t>(status.cbSize.QuadPart));
  GlobalUnlock(memory);
  return S_OK;
}

HRESULT Encode(const Image& picture, int quality, std::string& file) {
  Com<IWICImagingFactory> factory;
  Com<IStream> stream;
  Com<IWICBitmapEncoder> encoder;
  HRESULT result =
      CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                       IID_IWICImagingFactory, reinterpret_cast<void**>(factory.out()));
  if (SUCCEEDED(result)) result = CreateStreamOnHGlobal(nullptr, TRUE, stream.out());
  if (SUCCEEDED(result)) {
    result = factory->CreateEncoder(GUID_ContainerFormatJpeg, nullptr, encoder.out());
  }
  if (SUCCEEDED(result)) result = encoder->Initialize(stream.get(), WICBitmapEncoderNoCache);
  if (SUCCEEDED(result)) result = EncodeFrame(encoder.get(), picture, quality);
  if (SUCCEEDED(result)) result = encoder->Commit();
  if (SUCCEEDED(result)) result = CopyOut(stream.get(), file);
  return result;
}

}  // namespace

std::string EncodeJpeg(const Image& picture, int quality, std::string& file) {
  if (picture.width == 0 || picture.height == 0) {
    file.clear();
    return win32::SystemErrorText(static_cast<unsigned long>(E_INVALIDARG));
  }
  const ComUse com;
  const HRESULT result = Encode(picture, quality, file);
  if (SUCCEEDED(result)) return {};
  file.clear();
  return win32::SystemErrorText(static_cast<unsigned long>(result));
}

}  // namespace wrenly::platform
