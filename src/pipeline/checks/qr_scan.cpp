#include "pipeline/checks/qr_scan.h"

#include <optional>

#include "chat/tasks.h"
#include "pipeline/checks/picture_download.h"
#include "settings/plugin_options.h"
#include "toolkit/http/clients.h"
#include "toolkit/http/url.h"
#include "toolkit/script_json_document.h"

namespace suiming {
namespace {

constexpr std::string_view kBoundary = "----WebKitFormBoundarykCRr6JHLym6gr0QD";
constexpr std::string_view kBrowser =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/80.0.3987.149 Safari/537.36";

// The service expects the upload to come from its own decoding page.
std::string UploadHeaders(const PluginOptions& options) {
  const std::string& decoder = options.qrDecodeEndpoint;
  const std::string site =
      Concat(IsSecureUrl(decoder) ? "https://" : "http://", UrlHost(decoder, /*keepPort=*/true));
  return Join(
      {
          Concat("Host: ", UrlHost(options.qrUploadEndpoint, /*keepPort=*/true)),
          "Connection: keep-alive",
          "Sec-Fetch-Dest: empty",
          Concat("User-Agent: ", kBrowser),
          Concat("Content-Type: multipart/form-data; boundary=", kBoundary),
          "Accept: */*",
          Concat("Origin: ", site),
          "Sec-Fetch-Site: same-site",
          "Sec-Fetch-Mode: cors",
          Concat("Referer: ", site, "/"),
          "Accept-Language: zh-CN,zh;q=0.9",
      },
      kLineBreak);
}

std::string UploadBody(std::string_view picture) {
  return Concat("--", kBoundary,
                "\r\nContent-Disposition: form-data; name=\"Filedata\"; filename=\"11.jpg\""
                "\r\nContent-Type: image/jpeg\r\n\r\n",
                picture, "\r\n--", kBoundary, "--");
}

// Where the service keeps the picture.
std::optional<std::string> Upload(const Context& context, std::string_view picture) {
  const HttpCall call{.url = context.options.qrUploadEndpoint,
                      .method = HttpMethod::kPost,
                      .body = UploadBody(picture),
                      .headers = UploadHeaders(context.options)};
  ScriptJsonDocument answer;
  answer.Load(HttpRequestCom(context.http, call, context.tasks.Closing()).body);
  if (answer.GetText("status") != "1") return std::nullopt;
  return answer.GetText("data.path");
}

std::string Decode(const Context& context, std::string_view path) {
  const HttpCall call{.url = context.options.qrDecodeEndpoint,
                      .method = HttpMethod::kPost,
                      .body = "img=" + UrlEncode(path, {.keepPlain = true})};
  ScriptJsonDocument answer;
  answer.Load(HttpRequestWinInet(context.http, call, context.tasks.Closing()).body);
  return answer.GetText("info.data[0]");
}

}  // namespace

bool ShowsQrCode(const Group& group, std::string_view pictureCode) {
  const Context& context = group.context;
  if (context.options.qrUploadEndpoint.empty()) return false;
  const std::optional<std::string> path = Upload(context, DownloadPicture(group, pictureCode));
  return path && !Decode(context, *path).empty();
}

}  // namespace suiming
