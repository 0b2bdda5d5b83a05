"""The page comb_slab.html in headless Chromium, opened from disk.

Every expectation comes from outside the page: the layout from the golden
table both desktop windows' tests check, the reports and sheets from the
native slabcalc. Run with the page and slabcalc named in the environment:

  SLAB_WEB_PAGE=build-web/comb_slab.html SLABCALC=build/cli/slabcalc \
    /usr/bin/python3 -m unittest tests/web/page_test.py
"""
import datetime
import json
import os
import random
import re
import subprocess
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.ui import WebDriverWait

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import compare_slabcalc  # noqa: E402  (the slab generator of the native comparison)

PAGE = os.path.abspath(os.environ.get("SLAB_WEB_PAGE", os.path.join(ROOT, "build-web", "comb_slab.html")))
SLABCALC = os.path.abspath(os.environ.get("SLABCALC", os.path.join(ROOT, "build", "cli", "slabcalc")))
CATALOGUE = os.path.join(ROOT, "data", "SECTION.TXT")
GOLDEN = os.path.join(ROOT, "tests", "support", "window_layout_golden.h")
CAPTION = "组合楼板(Quarnel)"
SYMBOLS = compare_slabcalc.SYMBOLS
DEFAULTS = compare_slabcalc.DEFAULTS
BOX_IDS = ["Edit%d" % (i + 1) for i in range(14)]  # in the order of SYMBOLS
DECK_BOXES = {"Edit1": "B1", "Edit2": "B2", "Edit3": "B3", "Edit4": "hs", "Edit6": "TK", "Edit14": "Is"}
TAB_ORDER = ["Memo1", "Button1", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit14",
             "Edit8", "Edit9", "Edit10", "Edit11", "Edit12", "Edit13", "ComboBox1", "Button2", "Memo1"]
CORPUS_SLABS = int(os.environ.get("SLAB_WEB_CORPUS", "1200"))


def golden_controls():
    pattern = re.compile(r'\{"(\w+)", "(\w*)", (\d+), (\d+), (\d+), (\d+), "([^"]*)"\}')
    with open(GOLDEN, encoding="utf-8") as f:
        return [(m[0], m[1], tuple(int(v) for v in m[2:6]), m[6]) for m in pattern.findall(f.read())]


def slabcalc(*args, env=None):
    run_env = {"LC_ALL": "C", "PATH": "/usr/bin:/bin"}
    run_env.update(env or {})
    p = subprocess.run([SLABCALC] + list(args), stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=run_env,
                       cwd=ROOT)
    return p.returncode, p.stdout.decode("utf-8"), p.stderr.decode("utf-8")


def native_report(texts, sep):
    """The report slabcalc writes and the error box's text, or None."""
    code, out, err = slabcalc("report", "--decimal-separator=" + sep,
                              *["--%s=%s" % (s, t) for s, t in zip(SYMBOLS, texts)])
    message = None
    if code != 0:
        message = err.rstrip("\n").split("\n")[-1]
        message = message if message[-1:] <= "." else message + "."
    return out[:-1] if out.endswith("\n") else out, message


def first_models(sep):
    code, out, _ = slabcalc("models", "--catalogue=" + CATALOGUE, "--decimal-separator=" + sep)
    assert code == 0
    return [line.split("\t") for line in out.splitlines()[1:]]


class Browser:
    """One headless Chromium with its own profile and downloads folder."""

    def __init__(self, language="en-US"):
        self.downloads = tempfile.mkdtemp(prefix="slab-web-downloads-")
        self.profile = tempfile.mkdtemp(prefix="slab-web-profile-")
        o = webdriver.ChromeOptions()
        o.binary_location = "/usr/bin/chromium"
        for a in ["--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1200,800",
                  "--user-data-dir=" + self.profile, "--lang=" + language, "--disable-dev-shm-usage"]:
            o.add_argument(a)
        o.add_experimental_option("prefs", {"intl.accept_languages": language,
                                            "download.default_directory": self.downloads,
                                            "download.prompt_for_download": False,
                                            # Many downloads from one page, as a user allows them.
                                            "profile.default_content_setting_values.automatic_downloads": 1})
        o.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=o)
        self.driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": self.downloads})
        # The file pickers stay in the page, where the tests hand them a file.
        self.driver.execute_cdp_cmd("Page.setInterceptFileChooserDialog", {"enabled": True})

    def open(self):
        """Opens the page; the texts of the error boxes the start-up showed
        (each dismissed with OK)."""
        self.driver.get("file://" + PAGE)
        boxes = []
        while True:
            state = WebDriverWait(self.driver, 20).until(lambda d: d.execute_script(
                "if (document.getElementById('ErrorText')) return 'box';"
                "return document.documentElement.getAttribute('data-started')"))
            if state == "true":
                return boxes
            boxes.append(self.error_box())
            box = self.el("ErrorBox")
            self.el("ErrorOk").click()
            WebDriverWait(self.driver, 5).until(expected_conditions.staleness_of(box))

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def el(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def settle(self):
        self.driver.execute_async_script("SlabPage.settled().then(arguments[arguments.length - 1])")

    def click(self, element_id):
        self.el(element_id).click()
        self.settle()

    def text(self, element_id):
        return self.js("return document.getElementById(arguments[0]).value", element_id)

    def set_boxes(self, texts):
        self.js("arguments[0].forEach(function (t, i) { document.getElementById('Edit' + (i + 1)).value = t; })",
                texts)

    def error_box(self):
        """The open error box's caption and text, or None."""
        return self.js("var b = document.getElementById('ErrorBox');"
                       "return b ? [b.querySelector('.modal-caption').textContent,"
                       " document.getElementById('ErrorText').textContent] : null")

    def menu(self, entry_id):
        memo = self.el("Memo1")
        webdriver.ActionChains(self.driver).context_click(memo).perform()
        self.el(entry_id).click()

    def pick_file(self, path):
        WebDriverWait(self.driver, 10).until(lambda d: d.find_elements(By.ID, "FilePicker"))
        self.el("FilePicker").send_keys(path)
        self.settle()

    def download(self, suffix, before):
        def done(_):
            names = set(os.listdir(self.downloads)) - before
            ready = [n for n in names if n.endswith(suffix)]
            return ready[0] if ready else None
        name = WebDriverWait(self.driver, 10).until(done)
        with open(os.path.join(self.downloads, name), "rb") as f:
            return name, f.read()

    def quit(self):
        self.driver.quit()


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = Browser()
        cls.browser.open()
        cls.models = first_models(".")

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def setUp(self):
        self.b = self.browser
        # Every test starts from the design-time texts and a fresh load.
        self.b.set_boxes(DEFAULTS)
        self.b.click("Button2")

    def test_the_forty_controls_stand_at_the_designed_rectangles_with_their_texts(self):
        controls = golden_controls()
        self.assertEqual(len(controls), 40)
        deck = dict(zip(["B1", "B2", "B3", "hs", "TK", "Is"], self.models[0][1:]))
        for name, parent, rect, text in controls:
            with self.subTest(control=name):
                got = self.b.js(
                    "var e = document.getElementById(arguments[0]);"
                    "var p = document.getElementById(arguments[1] || 'Form203');"
                    "var r = e.getBoundingClientRect(), q = p.getBoundingClientRect();"
                    "var t = e.tagName === 'INPUT' || e.tagName === 'TEXTAREA' ? e.value :"
                    " e.classList.contains('group') ? e.querySelector('.group-caption').textContent :"
                    " e.classList.contains('combo') ? '' : e.textContent;"
                    "return [r.left - q.left, r.top - q.top, r.width, r.height, t];", name, parent)
                self.assertEqual(tuple(round(v) for v in got[:4]), rect)
                # After the start-up load the deck boxes hold the first model's texts.
                self.assertEqual(got[4], deck[DECK_BOXES[name]] if name in DECK_BOXES else text)

    def test_window_caption_size_and_font(self):
        self.assertEqual(self.b.driver.title, "压型钢板组合楼板(QUARNEL) 版本2014-07-17")
        size = self.b.js("var r = document.getElementById('Form203').getBoundingClientRect(); return [r.width, r.height]")
        self.assertEqual(size, [1041, 569])
        for name in ["Memo1", "Edit1", "Label1", "Button1", "GroupBox1"]:
            family, px = self.b.js("var s = getComputedStyle(document.getElementById(arguments[0]));"
                                   "return [s.fontFamily, s.fontSize]", name)
            self.assertTrue(family.startswith("Arial"), family)
            self.assertIn("Noto Sans CJK SC", family)
            self.assertIn("Microsoft YaHei", family)
            self.assertIn("PingFang SC", family)
            self.assertEqual(px, "11px")

    def test_pictures_are_drawn(self):
        for name in ["Image1", "Image2"]:
            self.assertTrue(self.b.js("return getComputedStyle(document.getElementById(arguments[0]))"
                                      ".backgroundImage.startsWith('url(\"blob:')", name))

    def test_tab_runs_round_the_controls_in_the_designed_order(self):
        self.b.el("Memo1").click()
        seen = [self.b.js("return document.activeElement.id")]
        for _ in TAB_ORDER[1:]:
            self.b.driver.switch_to.active_element.send_keys(Keys.TAB)
            seen.append(self.b.js("return document.activeElement.id"))
        self.assertEqual(seen, TAB_ORDER)

    def test_start_up_leaves_the_report_empty_and_the_first_model_applied(self):
        self.b.open()
        self.assertEqual(self.b.js("return document.activeElement.id"), "Memo1")
        self.assertEqual(self.b.text("Memo1"), "")
        self.assertIsNone(self.b.error_box())
        self.assertEqual(self.b.js("return document.querySelector('#ComboBox1 .combo-text').textContent"),
                         self.models[0][0])

    def test_calculate_writes_the_native_report(self):
        self.b.click("Button1")
        texts = [self.b.text(i) for i in BOX_IDS]
        expected, message = native_report(texts, ".")
        self.assertIsNone(message)
        self.assertEqual(self.b.text("Memo1"), expected)

    def test_a_text_that_is_no_number_shows_the_error_box_and_keeps_the_report(self):
        self.b.click("Button1")
        before = self.b.text("Memo1")
        self.b.el("Edit5").clear()
        self.b.el("Edit5").send_keys("8o")
        self.b.el("Button1").click()
        WebDriverWait(self.b.driver, 5).until(lambda d: self.b.error_box())
        self.assertEqual(self.b.error_box(), [CAPTION, "'8o' is not a valid floating point value."])
        self.assertEqual(self.b.text("Memo1"), before)
        self.b.el("ErrorOk").click()
        self.b.settle()
        self.assertIsNone(self.b.error_box())
        self.b.set_boxes(DEFAULTS)

    def test_load_empties_the_report_and_applies_the_first_model(self):
        self.b.click("Button1")
        self.b.set_boxes(DEFAULTS)
        self.b.click("Button2")
        self.assertEqual(self.b.text("Memo1"), "")
        for box, symbol in DECK_BOXES.items():
            self.assertEqual(self.b.text(box), self.models[0][1 + ["B1", "B2", "B3", "hs", "TK", "Is"].index(symbol)])

    def test_picking_a_model_writes_its_six_numbers(self):
        self.b.el("ComboBox1").click()
        rows = self.b.js("var l = document.getElementById('ComboBox1-list');"
                         "return [l.children.length, l.getBoundingClientRect().height]")
        self.assertEqual(rows, [len(self.models), 8 * 16 + 2])
        self.b.el("ComboBox1-item5").click()
        self.b.settle()
        self.assertEqual([self.b.text(b) for b in DECK_BOXES], self.models[5][1:])

    def test_save_inputs_downloads_the_csv_that_open_inputs_reads_back(self):
        self.b.el("Edit7").clear()
        self.b.el("Edit7").send_keys("3.15")
        before = set(os.listdir(self.b.downloads))
        self.b.menu("SaveInputsAction")
        self.b.settle()
        name, data = self.b.download(".csv", before)
        self.assertTrue(name.startswith(self.models[0][0] + "_"), name)
        header, row = data.decode("utf-8").splitlines()[:2]
        self.assertIn("L", header.split(","))
        self.assertEqual(row.split(",")[header.split(",").index("L")], "3.15")
        self.b.set_boxes(DEFAULTS)
        self.b.menu("OpenInputsAction")
        self.b.pick_file(os.path.join(self.b.downloads, name))
        self.assertEqual(self.b.text("Edit7"), "3.15")
        self.assertIsNone(self.b.error_box())

    def test_save_sheet_downloads_the_native_html_sheet(self):
        before = set(os.listdir(self.b.downloads))
        self.b.menu("SaveSheetAction")
        WebDriverWait(self.b.driver, 5).until(lambda d: d.find_elements(By.ID, "TitleBlockDialog"))
        self.b.el("TitleField0").clear()
        self.b.el("TitleField0").send_keys("某办公楼")
        self.b.el("TitleBlockOk").click()
        self.b.settle()
        name, data = self.b.download(".html", before)
        today = self.b.js("var d = new Date(); return [d.getFullYear(), d.getMonth() + 1, d.getDate()]")
        epoch = int(datetime.datetime(*today, 12, tzinfo=datetime.timezone.utc).timestamp())
        code, expected, err = slabcalc("sheet", "--format=html", "--catalogue=" + CATALOGUE,
                                       "--model=" + self.models[0][0], "--project=某办公楼",
                                       env={"SOURCE_DATE_EPOCH": str(epoch)})
        self.assertEqual(code, 0, err)
        self.assertEqual(data.decode("utf-8"), expected)

    def test_print_sheet_hands_the_sheet_to_the_print_frame(self):
        self.b.menu("PrintSheetAction")
        WebDriverWait(self.b.driver, 5).until(lambda d: d.find_elements(By.ID, "TitleBlockDialog"))
        self.b.el("TitleBlockOk").click()
        self.b.settle()
        self.assertIn("六、计算过程", self.b.js("return document.getElementById('PrintFrame').srcdoc"))

    def test_a_cancelled_title_block_writes_nothing(self):
        before = set(os.listdir(self.b.downloads))
        self.b.menu("SaveSheetAction")
        WebDriverWait(self.b.driver, 5).until(lambda d: d.find_elements(By.ID, "TitleBlockDialog"))
        self.b.el("TitleBlockCancel").click()
        self.b.settle()
        time.sleep(0.3)
        self.assertEqual(set(os.listdir(self.b.downloads)), before)

    def test_load_factor_choice_counts_from_the_next_calculation_and_is_remembered(self):
        self.b.menu("LoadFactorsGb55001Action")
        self.b.settle()
        self.b.click("Button1")
        self.assertTrue(self.b.text("Memo1").startswith("荷载分项系数按 GB 55001-2021"))
        self.b.open()
        self.b.click("Button1")
        self.assertTrue(self.b.text("Memo1").startswith("荷载分项系数按 GB 55001-2021"))
        self.b.menu("LoadFactorsGb50009Action")
        self.b.settle()
        self.b.click("Button1")
        self.assertTrue(self.b.text("Memo1").startswith("压型钢板组合楼板计算"))

    def test_a_picked_gb18030_catalogue_is_listed_and_kept_for_the_next_visit(self):
        folder = tempfile.mkdtemp(prefix="slab-web-catalogue-")
        path = os.path.join(folder, "SECTION.TXT")
        with open(path, "wb") as f:
            f.write("T,首行,1,100,75,56,15,58\nA,楼承板YX甲,0.9,95.5,75,56,15,58\nB,楼承板YX乙,1.1,120,75,56,15,58\n"
                    .encode("gb18030"))
        try:
            self.b.menu("OpenCatalogueAction")
            self.b.pick_file(path)
            self.assertEqual(self.b.js("return document.querySelector('#ComboBox1 .combo-text').textContent"),
                             "楼承板YX甲")
            self.assertEqual(self.b.text("Edit6"), "0.9")
            self.b.open()
            self.assertEqual(self.b.text("Edit14"), "95.5")
        finally:
            self.b.js("localStorage.removeItem('comb_slab.catalogue')")
            self.b.open()
        self.assertEqual(self.b.text("Edit14"), self.models[0][6])

    def test_the_banner_opens_the_makers_page_in_a_new_tab_and_changes_nothing(self):
        texts = [self.b.text(i) for i in BOX_IDS]
        tabs = self.b.driver.window_handles
        self.b.click("Image2")
        WebDriverWait(self.b.driver, 5).until(lambda d: len(d.window_handles) == len(tabs) + 1)
        page = self.b.driver.current_window_handle
        self.b.driver.switch_to.window([h for h in self.b.driver.window_handles if h not in tabs][0])
        self.b.driver.close()
        self.b.driver.switch_to.window(page)
        self.assertEqual([self.b.text(i) for i in BOX_IDS], texts)
        self.assertIsNone(self.b.error_box())

    def test_the_menu_commands_answer_their_shortcuts(self):
        # A download of a name already there is written over it.
        for name in os.listdir(self.b.downloads):
            os.remove(os.path.join(self.b.downloads, name))
        before = set()
        self.b.el("Memo1").send_keys(Keys.CONTROL + Keys.SHIFT + "s")
        self.b.settle()
        name, _ = self.b.download(".csv", before)
        self.assertTrue(name.endswith(".csv"))

    def test_the_page_opened_from_disk_makes_no_network_request(self):
        self.b.driver.get_log("performance")
        self.b.open()
        self.b.click("Button1")
        requests = []
        for entry in self.b.driver.get_log("performance"):
            if '"Network.requestWillBeSent"' in entry["message"]:
                url = re.search(r'"url":"([^"]*)"', entry["message"]).group(1)
                requests.append(url)
        self.assertTrue(requests, "the page itself is loaded")
        self.assertEqual([u for u in requests if not u.startswith(("file://" + PAGE, "blob:"))], [])

    def test_corpus_of_generated_slabs_matches_slabcalc(self):
        check_corpus(self, self.b, ".", CORPUS_SLABS * 7 // 10, seed=2026)


def check_corpus(test, browser, sep, count, seed):
    """Generated slabs calculated in the page: the report and the error box
    as slabcalc writes them, byte for byte."""
    rng = random.Random(seed)
    names = compare_slabcalc.models()
    slabs = []
    while len(slabs) < count:
        args = compare_slabcalc.slab_args(rng, sep, names, "report")
        if any(a.startswith("--model=") for a in args):
            continue
        given = dict(a[2:].split("=", 1) for a in args[1:])
        slabs.append([given.get(s, d.replace(".", sep)) for s, d in zip(SYMBOLS, DEFAULTS)])
    results = browser.driver.execute_async_script("""
        var slabs = arguments[0], done = arguments[arguments.length - 1], out = [];
        var memo = document.getElementById('Memo1');
        function next(i) {
          if (i === slabs.length) { done(out); return; }
          memo.value = 'before';
          slabs[i].forEach(function (t, k) { document.getElementById('Edit' + (k + 1)).value = t; });
          document.getElementById('Button1').click();
          var box = null;
          var wait = function () {
            box = document.getElementById('ErrorText');
            if (box) {
              var text = box.textContent;
              document.getElementById('ErrorOk').click();
              SlabPage.settled().then(function () { out.push([memo.value, text]); next(i + 1); });
            } else {
              SlabPage.settled().then(function () {
                if (document.getElementById('ErrorText')) { wait(); return; }
                out.push([memo.value, null]);
                next(i + 1);
              });
            }
          };
          setTimeout(wait, 0);
        }
        next(0);""", slabs)
    failures = 0
    for texts, (report, message) in zip(slabs, results):
        expected, expected_message = native_report(texts, sep)
        # A run stopped before its report began leaves the earlier text.
        if expected_message is not None and expected == "" and report == "before":
            report = ""
        if (report, message) != (expected, expected_message):
            failures += 1
            if failures <= 3:
                test.assertEqual((report, message), (expected, expected_message), texts)
    test.assertEqual(failures, 0)
    test.assertEqual(len(results), count)


class CommaPageTest(unittest.TestCase):
    """A browser whose language writes "," before the decimals."""

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser("de-DE")
        cls.start_boxes = cls.browser.open()
        cls.start_texts = [cls.browser.text(i) for i in BOX_IDS]

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def test_the_sample_catalogue_stops_as_on_a_desktop_with_the_comma(self):
        # Its numbers are written with "."; the window shows the load's error twice.
        code, out, err = slabcalc("models", "--catalogue=" + CATALOGUE, "--decimal-separator=,", "--json")
        self.assertEqual(code, 1)
        message = json.loads(out)["error"]
        self.assertEqual(self.start_boxes, [[CAPTION, message]] * 2)
        self.assertEqual(self.start_texts, DEFAULTS)

    def test_boxes_and_report_use_the_comma(self):
        b = self.browser
        b.set_boxes([d.replace(".", ",") for d in DEFAULTS[:13]] + ["100,5"])
        b.click("Button1")
        expected, message = native_report([b.text(i) for i in BOX_IDS], ",")
        self.assertIsNone(message)
        self.assertEqual(b.text("Memo1"), expected)
        self.assertIn("L=2,400", expected)

    def test_corpus_of_generated_slabs_matches_slabcalc(self):
        check_corpus(self, self.browser, ",", CORPUS_SLABS - CORPUS_SLABS * 7 // 10, seed=2027)


if __name__ == "__main__":
    unittest.main()
