/*
 * Follows a picture from a local server through download, checking and decoding to a texture.
 * Fetch drives both halves from the test's thread: HttpClient::Poll moves the transfer along and
 * PollTextureDecodes the decoding, until the callback delivers a texture or an error text. An
 * offscreen renderer is made current first and stays so until pending decodes have been dropped.
 */
#include "platform/net/texture_download.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/backend/sdl/sdl_renderer.hpp"
#include "platform/render/renderer.hpp"

namespace engine {
namespace {

// A 2 x 3 red picture.
const unsigned char kPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
                              0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x08, 0x06, 0x00, 0x00, 0x00, 0xb9,
                              0xea, 0xde, 0x81, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
                              0xcf, 0xc0, 0xf0, 0x1f, 0x84, 0x19, 0x30, 0x18, 0x00, 0xa1, 0x79, 0x0b, 0xf5, 0x4d, 0xc4,
                              0x9a, 0x07, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Holds both callback arguments, so a test can tell a failure from a callback that never came.
struct Outcome {
    TexturePtr texture;
    std::string error;
};

class TextureDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.Get("/avatar.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(reinterpret_cast<const char*>(kPng), sizeof kPng), "image/png");
        });
        server_.Get("/bomb.png", [](const httplib::Request&, httplib::Response& res) {
            // A real header for 16000 x 16000 pixels; a decoder would want about 1 GB for it.
            std::string png(reinterpret_cast<const char*>(kPng), sizeof kPng);
            // PNG keeps the width in bytes 16 to 19 and the height in 20 to 23, high byte first.
            // Both become 0x00003e80, which is 16000; the rest of the small file stays as it was.
            png[16] = png[20] = 0;
            png[17] = png[21] = 0;
            png[18] = png[22] = 0x3e;
            png[19] = png[23] = static_cast<char>(0x80);
            res.set_content(png, "image/png");
        });
        server_.Get("/wide.png", [](const httplib::Request&, httplib::Response& res) {
            std::string png(reinterpret_cast<const char*>(kPng), sizeof kPng);
            // Only the second-lowest width byte changes: 0x0002 becomes 0x0402, that is 1024 + 2.
            // One side slightly too long must be enough for a refusal, even though the picture has
            // few pixels.
            png[18] = 0x04;  // 1026 x 3
            res.set_content(png, "image/png");
        });
        server_.Get("/not-a-picture", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>hello</html>", "text/html");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 1000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        renderer_ = MakeOffscreenRenderer(16, 16);
        // The current renderer is shared by the whole process, so TearDown clears it again before
        // the fixture destroys the object.
        Renderer::SetCurrent(renderer_.get());
    }
    void TearDown() override {
        // Decodes go first, while a renderer is still current, so that none is left over for the
        // next test.
        DropTextureDecodes();
        Renderer::SetCurrent(nullptr);
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    std::optional<Outcome> Fetch(const std::string& path) {
        HttpClient http;
        std::optional<Outcome> got;
        DownloadTexture(http, "http://127.0.0.1:" + std::to_string(port_) + path,
                        [&](TexturePtr t, const std::string& e) {
                            got = Outcome{std::move(t), e};
                        });
        for (int frame = 0; frame < 2000 && !got; ++frame) {
            http.Poll();
            // A finished transfer is not yet a texture, so both polls are needed in each round;
            // without this one a good picture would never arrive.
            PollTextureDecodes();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Empty if nothing came back within 2000 rounds, about 10 seconds.
        return got;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::unique_ptr<Renderer> renderer_;
};

TEST_F(TextureDownloadTest, APictureArrivesAsATextureOfItsSize) {
    auto got = Fetch("/avatar.png");
    ASSERT_TRUE(got);
    ASSERT_NE(got->texture, nullptr) << got->error;
    EXPECT_EQ(got->texture->width, 2);
    EXPECT_EQ(got->texture->height, 3);
}

TEST_F(TextureDownloadTest, NonPicturesAndMissingPicturesAreFailuresWithText) {
    auto html = Fetch("/not-a-picture");
    ASSERT_TRUE(html);
    EXPECT_EQ(html->texture, nullptr);
    // The server answered 200 here, so the refusal rests on the content and not on the transfer.
    EXPECT_EQ(html->error, "not a picture");
    for (const char* oversized : {"/bomb.png", "/wide.png"}) {
        auto bomb = Fetch(oversized);
        ASSERT_TRUE(bomb) << oversized;
        EXPECT_EQ(bomb->texture, nullptr);
        EXPECT_EQ(bomb->error, "not a picture");
    }
    EXPECT_EQ(PendingTextureDecodes(), 0u);  // refused before any decoding began
    auto missing = Fetch("/missing.png");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->texture, nullptr);
    // A transfer failure keeps the HTTP client's text, with the status in it, instead of the
    // wording for bad content.
    EXPECT_NE(missing->error.find("404"), std::string::npos) << missing->error;
}

}  // namespace
}  // namespace engine
