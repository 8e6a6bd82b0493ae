/*
 * Builds the settings window from the sound switches, the language grid, the coupon entry, the
 * links and the user id. The helpers make one piece each and either return its widgets or store
 * them straight in `SettingWin`, while the coupon widgets go to `CouponManager`. Clicks on the
 * languages, the copy button and the coupon button are connected here, and the switches and links
 * are only handed over as pointers. The list of captions is put together last, because it gathers
 * labels from nearly all of the pieces.
 */
#include "base/Format.h"
#include "engine/motion/Animator.h"
#include "engine/ui/TextField.h"
#include "game/foundation/interface/SettingWin.h"
#include "game/online/coupon/CouponManager.h"
#include "scenes/hud/Hud.h"
#include "scenes/kit/Kit.h"
#include "scenes/windows/Windows.h"

namespace tovalin {
namespace {

// The two parts go separate ways: the button to the view's switch fields, the label into `uiText`.
struct SoundSwitch {
  Label* name;
  Button* button;
};

// `name` serves twice, as the name of the switch and as the end of the icon's path: "music" gives
// "ui/music".
SoundSwitch AddSoundSwitch(const Node& row, const std::string& name) {
  const auto card = row.Card().Pad(22, 12).Gap(12);
  card.Icon("ui/" + name, 60);
  return {card.Label().Left(), card.Switch(name)};
}

Widget<Label> AddHeading(const Node& card, std::string_view art) {
  const Panel line = card.Row(14);
  line.Icon(art, 56);
  return line.Label().Left();
}

// Two numberings meet here. `i` is the place of a button in the grid, and `language` is what that
// place stands for. The code, own name and font go by `language`, while `langBtns` and
// `ChangeLang` go by `i`.
void AddLanguageButtons(const Node& card, SettingWin& view) {
  const Panel grid = card.Grid(3, 12);
  for (int i = 0; i < Language::kCount; ++i) {
    const int language = SettingWin::GetLangNumByLangBtnNum(i);
    const auto button = grid.Button(Format("language-{0}", Language::Code(language)), Tone::Plain);
    button.Size(kFill, 90).FontSize(32).Shows(Language::OwnName(language));
    // Each name is written in its own language, so it needs that language's font whichever
    // language is in use.
    button->caption->font = Language::FontOf(language);
    // The one that cannot be pressed is the one that is chosen.
    button->disabledPicture = Art("ui/button-honey");
    // `i` is captured by value, since the loop variable is gone by the time of the click. `view`
    // is a reference and has to outlive the button.
    button->onClick.Add([&view, i] { view.ChangeLang(i); });
    view.langBtns[i] = button;
  }
}

void AddLinks(const Node& body, SettingWin& view) {
  const Panel row = body.Row(16);
  const auto link = [&row](std::string name) {
    return row.Button(std::move(name), Tone::Option).Size(kFill, 100).FontSize(32);
  };
  view.emailBtn = link("support");
  view.serBtn = link("policy");
  // Only these two captions get fields of their own. The support button's caption goes into
  // `uiText` instead.
  view.policyBtnText = view.serBtn->caption;
  view.creditsBtn = link("credits");
  view.creditsBtnText = view.creditsBtn->caption;
}

void AddUserId(const Node& body, SettingWin& view) {
  const Panel row = body.Row(16);
  view.authIDText = row.Label(Text::Quiet).Width(kFit).FontSize(28);
  // The id is shown character by character, so that nothing in it is read as markup.
  view.authIDText->rich = false;
  const auto copy = row.IconButton("copy-id", "ui/copy").Size(90, 96);
  copy->onClick.Add([&view] { view.CopyAuthID(); });
}

}  // namespace

void BuildSettingsWindow(Scene& scene) {
  const Window frame = Kit(scene).Window("settings");
  auto& view = scene.Manager<SettingWin>();
  view.bg = frame.backdrop;
  view.win = frame.win;
  view.x = frame.close;
  view.settingBtn = scene.Manager<Hud>().Take(SideButton::Settings).button;

  const Panel switches = frame.body.Row();
  const SoundSwitch music = AddSoundSwitch(switches, "music");
  const SoundSwitch effects = AddSoundSwitch(switches, "sound");
  view.bgBtn = music.button;
  view.seBtn = effects.button;
  // The animators are looked up on the switches' own objects, so this has to come after both
  // switches are built.
  view.bgBtnAnim = music.button->object().Get<Animator>();
  view.seBtnAnim = effects.button->object().Get<Animator>();

  const auto languages = frame.body.Card().Vertical().Pad(22).Gap(16);
  Label* language = AddHeading(languages, "ui/globe");
  AddLanguageButtons(languages, view);

  const auto coupon = frame.body.Card().Vertical().Pad(22).Gap(10).Named("coupon");
  Label* couponTitle = AddHeading(coupon, "ui/ticket");
  Label* couponDesc = coupon.Paragraph(Text::Quiet).FontSize(28).Left();
  auto& coupons = scene.Manager<CouponManager>();
  const Panel entry = coupon.Row(14);
  const auto field = entry.TextField("code").Size(kFill, 96);
  coupons.couponInsert = field;
  const auto use = entry.Button("use").Size(220, 96).FontSize(32);
  use->onClick.Add([&coupons] { coupons.UseCoupon(); });
  coupons.okBtn = use;

  AddLinks(frame.body, view);
  AddUserId(frame.body, view);
  // The entries are told apart by position alone, so a new one in the middle would shift those
  // after it. This must follow `AddLinks`, which sets `view.emailBtn`.
  view.uiText = {frame.title, music.name,  effects.name, view.emailBtn->caption,
                 language,    couponTitle, couponDesc,   &field->placeholder(),
                 use->caption};
}

}  // namespace tovalin
