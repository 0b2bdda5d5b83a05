// The page's side of the window: it draws the controls the program places,
// shows its boxes and menus, and passes every user event to the program, one
// at a time. What happens on an event is the program's doing.
var SlabPage = (function() {
  var byId = function(id) {
    return document.getElementById(id);
  };
  var busy = false;   // an event's handler is running (it may wait on a box)
  var shown = false;  // the window has been made visible
  var focusWhenShown = false;
  var pointerFocus = false;  // the next focus comes from the mouse
  var openList = null;       // the model list's open drop-down
  var fields = [];           // the title block's fields, as asked or answered

  function element(tag, cls, parent) {
    var e = document.createElement(tag);
    if (cls) e.className = cls;
    if (parent) parent.appendChild(e);
    return e;
  }

  function place(e, l, t, w, h) {
    e.style.left = l + 'px';
    e.style.top = t + 'px';
    e.style.width = w + 'px';
    e.style.height = h + 'px';
  }

  // Runs one of the program's handlers; events arriving meanwhile are
  // dropped, as a modal box would refuse them.
  var running = Promise.resolve();
  function handle(name, types, args) {
    if (busy) return running;
    busy = true;
    var done = function() {
      busy = false;
    };
    var result = Module.ccall(name, null, types || [], args || [], {async: true});
    running = Promise.resolve(result).then(done, function(e) {
      done();
      throw e;
    });
    return running;
  }

  function modal(caption, build) {
    var overlay = element('div', 'modal-overlay', document.body);
    var box = element('div', 'modal-box', overlay);
    box.setAttribute('role', 'dialog');
    box.setAttribute('aria-modal', 'true');
    var title = element('div', 'modal-caption', box);
    title.textContent = caption;
    var body = element('div', 'modal-body', box);
    var buttons = element('div', 'modal-buttons', box);
    return new Promise(function(resolve) {
      var previous = document.activeElement;
      var close = function(value) {
        overlay.remove();
        if (previous && previous.focus) previous.focus();
        resolve(value);
      };
      build(body, buttons, close, box);
    });
  }

  function button(parent, id, text, onClick) {
    var b = element('button', 'modal-button', parent);
    b.type = 'button';
    if (id) b.id = id;
    b.textContent = text;
    b.addEventListener('click', onClick);
    return b;
  }

  // Keeps Tab inside a modal box.
  function trapTab(box, e) {
    if (e.key !== 'Tab') return;
    var stops = box.querySelectorAll('input, button');
    if (!stops.length) return;
    var first = stops[0], last = stops[stops.length - 1];
    if (e.shiftKey && document.activeElement === first) {
      last.focus();
      e.preventDefault();
    } else if (!e.shiftKey && document.activeElement === last) {
      first.focus();
      e.preventDefault();
    }
  }

  // --- The model list: a pick-only drop-down with rows of a fixed height,
  // at most `visibleRows` of them showing when open.
  var list = {items: [], selected: -1, rowHeight: 16, visibleRows: 8};

  function showSelection() {
    var combo = byId('ComboBox1');
    combo.querySelector('.combo-text').textContent = list.selected >= 0 ? list.items[list.selected] : '';
    combo.setAttribute('aria-activedescendant', list.selected >= 0 ? 'ComboBox1-item' + list.selected : '');
  }

  function pickModel(index) {
    if (index < 0 || index >= list.items.length || index === list.selected) return;
    list.selected = index;
    showSelection();
    handle('web_pick_model');
  }

  function closeList() {
    if (!openList) return;
    openList.remove();
    openList = null;
    byId('ComboBox1').setAttribute('aria-expanded', 'false');
  }

  function openModelList() {
    if (openList || busy) return;
    var combo = byId('ComboBox1');
    var rect = combo.getBoundingClientRect();
    var drop = element('ul', 'combo-list', document.body);
    drop.id = 'ComboBox1-list';
    drop.setAttribute('role', 'listbox');
    var rows = Math.min(Math.max(list.items.length, 1), list.visibleRows);
    drop.style.left = (rect.left + window.scrollX) + 'px';
    drop.style.top = (rect.bottom + window.scrollY) + 'px';
    drop.style.width = rect.width + 'px';
    drop.style.height = (rows * list.rowHeight + 2) + 'px';
    list.items.forEach(function(text, i) {
      var row = element('li', i === list.selected ? 'combo-item selected' : 'combo-item', drop);
      row.id = 'ComboBox1-item' + i;
      row.setAttribute('role', 'option');
      row.style.height = list.rowHeight + 'px';
      row.textContent = text;
      row.addEventListener('mousedown', function(e) {
        e.preventDefault();
      });
      row.addEventListener('click', function() {
        closeList();
        pickModel(i);
        combo.focus();
      });
    });
    if (list.selected >= 0) drop.scrollTop = Math.max(0, (list.selected - rows + 1) * list.rowHeight);
    openList = drop;
    combo.setAttribute('aria-expanded', 'true');
  }

  function comboKeys(e) {
    var moves = {ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1};
    if ((e.key === 'ArrowDown' && e.altKey) || e.key === 'F4') {
      openList ? closeList() : openModelList();
    } else if (e.key in moves) {
      pickModel(list.selected < 0 ? 0 : list.selected + moves[e.key]);
    } else if (e.key === 'Home') {
      pickModel(0);
    } else if (e.key === 'End') {
      pickModel(list.items.length - 1);
    } else if (e.key === 'Escape' || e.key === 'Enter') {
      closeList();
    } else {
      return;
    }
    e.preventDefault();
  }

  // --- The report area's menu.
  var menuCommands = [];
  var factorEntries = [];

  function closeMenu() {
    var m = byId('ReportMenu');
    if (m) m.remove();
  }

  function openMenu(x, y) {
    closeMenu();
    var menu = element('div', 'context-menu', document.body);
    menu.id = 'ReportMenu';
    menu.setAttribute('role', 'menu');
    var entry = function(id, text, keys, checked, action) {
      var row = element('div', 'menu-entry', menu);
      row.id = id;
      row.setAttribute('role', checked === null ? 'menuitem' : 'menuitemradio');
      if (checked !== null) row.setAttribute('aria-checked', checked ? 'true' : 'false');
      element('span', 'menu-check', row).textContent = checked ? '●' : '';
      element('span', 'menu-text', row).textContent = text;
      element('span', 'menu-keys', row).textContent = keys;
      row.addEventListener('mousedown', function(e) {
        e.preventDefault();
      });
      row.addEventListener('click', function() {
        closeMenu();
        action();
      });
    };
    menuCommands.forEach(function(c) {
      entry(c.id, c.text, c.keys, null, c.run);
    });
    element('div', 'menu-separator', menu);
    var chosen = Module.ccall('web_load_factors_chosen', 'number', [], []);
    factorEntries.forEach(function(f) {
      entry(f.id, f.text, '', f.index === chosen, f.run);
    });
    menu.style.left = x + 'px';
    menu.style.top = y + 'px';
  }

  function shortcut(e) {
    if (!(e.ctrlKey || e.metaKey) || e.altKey || busy || byId('ModalOpen')) return;
    var key = e.key.toLowerCase();
    var match = menuCommands.filter(function(c) {
      return c.key === key && c.shift === e.shiftKey;
    })[0];
    if (!match) return;
    e.preventDefault();
    closeMenu();
    match.run();
  }

  // The file the user picks; null when the picker is cancelled. The picker's
  // input stands in the page (hidden) while it is open.
  function pickFile(accept) {
    return new Promise(function(resolve) {
      var input = element('input', 'file-picker', document.body);
      input.id = 'FilePicker';
      input.type = 'file';
      input.accept = accept;
      var answer = function(value) {
        input.remove();
        resolve(value);
      };
      input.addEventListener('change', function() {
        var file = input.files && input.files[0];
        if (!file) {
          answer(null);
          return;
        }
        file.arrayBuffer().then(
            function(buffer) {
              answer({name: file.name, bytes: new Uint8Array(buffer)});
            },
            function() {
              answer(null);
            });
      });
      input.addEventListener('cancel', function() {
        answer(null);
      });
      input.click();
    });
  }

  return {
    // Settles when the handler running (if any) has returned.
    settled: function() {
      return running;
    },

    // --- Called by the program.
    setTitle: function(text) {
      document.title = text;
    },

    setClientSize: function(w, h) {
      var win = byId('Form203');
      win.style.width = w + 'px';
      win.style.height = h + 'px';
    },

    addControl: function(kind, id, parentId, l, t, w, h, text, tabIndex, bevels) {
      var parent = parentId ? byId(parentId) : byId('Form203');
      var e;
      if (kind === 'memo') {
        e = element('textarea', 'memo', parent);
        e.spellcheck = false;
        e.setAttribute('autocomplete', 'off');
        e.addEventListener('contextmenu', function(ev) {
          ev.preventDefault();
          openMenu(ev.pageX, ev.pageY);
        });
      } else if (kind === 'button') {
        e = element('button', 'push-button', parent);
        e.type = 'button';
        e.textContent = text;
      } else if (kind === 'edit') {
        e = element('input', 'edit', parent);
        e.type = 'text';
        e.spellcheck = false;
        e.setAttribute('autocomplete', 'off');
        e.value = text;
        e.addEventListener('mousedown', function() {
          pointerFocus = true;
        });
        e.addEventListener('focus', function() {
          if (!pointerFocus) e.select();
          pointerFocus = false;
        });
      } else if (kind === 'group') {
        e = element('div', 'group', parent);
        element('span', 'group-caption', e).textContent = text;
      } else if (kind === 'label') {
        e = element('span', 'label', parent);
        e.textContent = text;
      } else if (kind === 'panel') {
        e = element('div', bevels === 2 ? 'panel bevel-2' : 'panel bevel-1', parent);
      } else if (kind === 'image') {
        e = element('div', 'picture', parent);
      } else if (kind === 'combo') {
        e = element('div', 'combo', parent);
        e.setAttribute('role', 'combobox');
        e.setAttribute('aria-expanded', 'false');
        element('span', 'combo-text', e);
        element('span', 'combo-arrow', e);
        e.addEventListener('mousedown', function(ev) {
          ev.preventDefault();
          e.focus();
          openList ? closeList() : openModelList();
        });
        e.addEventListener('keydown', comboKeys);
        e.addEventListener('blur', closeList);
      }
      e.id = id;
      place(e, l, t, w, h);
      e.tabIndex = tabIndex;
      return 0;
    },

    // fill: stretched over the whole area; else at its own size, top left.
    setImage: function(id, bytes, type, fill) {
      var picture = byId(id);
      picture.style.backgroundImage = 'url("' + URL.createObjectURL(new Blob([bytes], {type: type})) + '")';
      picture.style.backgroundSize = fill ? '100% 100%' : 'auto';
    },

    // Tab runs round the window's controls, from the last back to the first.
    closeTabRing: function(firstId, lastId) {
      byId(lastId).addEventListener('keydown', function(e) {
        if (e.key === 'Tab' && !e.shiftKey) {
          e.preventDefault();
          byId(firstId).focus();
        }
      });
      byId(firstId).addEventListener('keydown', function(e) {
        if (e.key === 'Tab' && e.shiftKey) {
          e.preventDefault();
          byId(lastId).focus();
        }
      });
    },

    connect: function(id, handler) {
      byId(id).addEventListener('click', function() {
        handle(handler);
      });
    },

    addMenuCommand: function(id, text, keys, handler) {
      var parts = keys.toLowerCase().split('+');
      menuCommands.push({
        id: id,
        text: text,
        keys: keys,
        key: parts[parts.length - 1],
        shift: parts.indexOf('shift') >= 0,
        run: function() {
          handle(handler);
        }
      });
    },

    addLoadFactorEntry: function(id, text, index) {
      factorEntries.push({
        id: id,
        text: text,
        index: index,
        run: function() {
          handle('web_choose_load_factors', ['number'], [index]);
        }
      });
    },

    boxText: function(id) {
      return byId(id).value;
    },
    setBoxText: function(id, text) {
      byId(id).value = text;
    },

    clearModels: function() {
      closeList();
      list.items = [];
      list.selected = -1;
      showSelection();
    },
    addModel: function(name) {
      list.items.push(name);
    },
    selectModel: function(index) {
      list.selected = index >= 0 && index < list.items.length ? index : -1;
      showSelection();
    },
    selectedModel: function() {
      return list.selected;
    },

    clearReport: function() {
      byId('Memo1').value = '';
    },
    appendReport: function(lines) {
      var memo = byId('Memo1');
      memo.value = memo.value === '' ? lines : memo.value + '\n' + lines;
    },
    focusReport: function() {
      if (shown)
        byId('Memo1').focus();
      else
        focusWhenShown = true;
    },

    show: function() {
      byId('Form203').style.visibility = 'visible';
      shown = true;
      if (focusWhenShown) byId('Memo1').focus();
      document.addEventListener('keydown', shortcut);
      document.addEventListener('mousedown', function(e) {
        var m = byId('ReportMenu');
        if (m && !m.contains(e.target)) closeMenu();
        if (openList && !openList.contains(e.target) && !byId('ComboBox1').contains(e.target)) closeList();
      });
      window.addEventListener('languagechange', function() {
        handle('web_regional_settings_changed');
      });
      document.documentElement.setAttribute('data-started', 'true');
    },

    errorBox: function(caption, text) {
      return modal(caption, function(body, buttons, close, box) {
        box.id = 'ErrorBox';
        box.setAttribute('role', 'alertdialog');
        element('span', 'error-icon', body).setAttribute('aria-hidden', 'true');
        var message = element('div', 'error-text', body);
        message.id = 'ErrorText';
        message.textContent = text;
        var ok = button(buttons, 'ErrorOk', 'OK', function() {
          close();
        });
        box.addEventListener('keydown', function(e) {
          trapTab(box, e);
          if (e.key === 'Escape' || e.key === 'Enter') {
            e.preventDefault();
            close();
          }
        });
        ok.focus();
      });
    },

    // The title block: fields added one by one, then the box; 1 on OK (the
    // texts as the user leaves them, by fieldText), 0 on Cancel.
    addField: function(label, text) {
      fields.push({label: label, text: text});
    },
    fieldText: function(i) {
      return fields[i].text;
    },
    editFields: function(caption) {
      var asked = fields;
      fields = [];
      return modal(caption, function(body, buttons, close, box) {
        box.id = 'TitleBlockDialog';
        var inputs = asked.map(function(field, i) {
          var row = element('label', 'field-row', body);
          element('span', 'field-label', row).textContent = field.label + '：';
          var input = element('input', 'field-input', row);
          input.type = 'text';
          input.id = 'TitleField' + i;
          input.value = field.text;
          return input;
        });
        var accept = function() {
          fields = inputs.map(function(input, i) {
            return {label: asked[i].label, text: input.value};
          });
          close(1);
        };
        button(buttons, 'TitleBlockOk', '确定', accept);
        button(buttons, 'TitleBlockCancel', '取消', function() {
          close(0);
        });
        box.addEventListener('keydown', function(e) {
          trapTab(box, e);
          if (e.key === 'Escape') {
            e.preventDefault();
            close(0);
          }
          if (e.key === 'Enter') {
            e.preventDefault();
            accept();
          }
        });
        inputs[0].focus();
      });
    },

    pickFile: pickFile,

    download: function(name, bytes, type) {
      var a = element('a', '', document.body);
      a.href = URL.createObjectURL(new Blob([bytes], {type: type}));
      a.download = name;
      a.click();
      var url = a.href;
      a.remove();
      setTimeout(function() {
        URL.revokeObjectURL(url);
      }, 60000);
    },

    // The sheet in the browser's print dialog, from a frame of its own that
    // stays until the next print.
    print: function(html, title) {
      var old = byId('PrintFrame');
      if (old) old.remove();
      var frame = element('iframe', 'print-frame', document.body);
      frame.id = 'PrintFrame';
      frame.title = title;
      frame.addEventListener('load', function() {
        frame.contentWindow.print();
      });
      frame.srcdoc = html;
    },

    openAddress: function(address) {
      window.open(address, '_blank', 'noopener');
    },

    // The decimal symbol of the browser's first language, "." when it names none.
    decimalSymbol: function() {
      try {
        var languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
        var parts = new Intl.NumberFormat(languages[0]).formatToParts(1.5);
        var decimal = parts.filter(function(p) {
          return p.type === 'decimal';
        })[0];
        return decimal ? decimal.value : '.';
      } catch (e) {
        return '.';
      }
    },

    // Bytes kept under `key`, as base64.
    loadBytes: function(key) {
      var text = this.load(key);
      if (text === null) return null;
      try {
        var binary = atob(text);
        var bytes = new Uint8Array(binary.length);
        for (var i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
        return bytes;
      } catch (e) {
        return null;
      }
    },
    storeBytes: function(key, bytes) {
      var binary = '';
      for (var i = 0; i < bytes.length; i += 0x8000) {
        binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      }
      this.store(key, btoa(binary));
    },

    load: function(key) {
      try {
        return window.localStorage.getItem('comb_slab.' + key);
      } catch (e) {
        return null;
      }
    },
    store: function(key, text) {
      try {
        window.localStorage.setItem('comb_slab.' + key, text);
      } catch (e) { /* not remembered */
      }
    },
  };
})();

// The program is inside the page as a data address; it is decoded here
// rather than fetched, so that the page asks nothing even of itself.
Module['instantiateWasm'] = function(imports, receiveInstance) {
  WebAssembly.instantiate(tryParseAsDataURI(wasmBinaryFile), imports).then(function(result) {
    receiveInstance(result.instance, result.module);
  });
  return {};
};
