#!/usr/bin/python3
"""Measures the web page in headless Chromium: the time from opening it
(navigation start) to the first report shown (the start-up's two catalogue
loads, then one 计算), its size, and the time of one 计算 in the page.

  /usr/bin/python3 tools/measure_web.py [build-web/comb_slab.html] [runs]
"""
import os
import statistics
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
page = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-web", "comb_slab.html"))
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10

options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
for a in ["--headless=new", "--no-sandbox", "--disable-gpu", "--user-data-dir=" + tempfile.mkdtemp()]:
    options.add_argument(a)
driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
first_report = []
for _ in range(runs):
    driver.get("file://" + page)
    first_report.append(driver.execute_async_script("""
        var done = arguments[arguments.length - 1];
        (function wait() {
          if (document.documentElement.getAttribute('data-started') !== 'true') { setTimeout(wait, 1); return; }
          document.getElementById('Button1').click();
          SlabPage.settled().then(function () {
            if (document.getElementById('Memo1').value === '') throw new Error('no report');
            done(performance.now());
          });
        })();"""))
per_click = driver.execute_async_script("""
    var done = arguments[arguments.length - 1], n = 2000, i = 0;
    var button = document.getElementById('Button1');
    var start = performance.now();
    (function next() {
      if (i++ === n) { done((performance.now() - start) / n); return; }
      button.click();
      SlabPage.settled().then(next);
    })();""")
driver.quit()
print(f"page: {page}, {os.path.getsize(page)} bytes ({os.path.getsize(page) / 1048576:.2f} MiB)")
print(f"open to first report: median {statistics.median(first_report):.0f} ms, "
      f"min {min(first_report):.0f} ms, max {max(first_report):.0f} ms over {runs} openings")
print(f"one 计算 (CalculateSlab and the report shown): {per_click * 1000:.0f} µs")
