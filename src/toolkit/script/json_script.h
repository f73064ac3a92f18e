#pragma once

#include <string_view>

namespace suiming {

// The engine's half of ScriptJsonDocument. Each operation takes a path, as member names that begin
// with "da", and a text; it gives a string or a number, and fails by throwing.
inline constexpr std::string_view kJsonScript = R"js(
var globals = this;
var da = {};
var str_Code = String.fromCharCode(9216);  // Stands for a backslash in a stored text.
var str_reg = new RegExp(str_Code, 'g');

function kindOf(value) { return Object.prototype.toString.call(value).slice(8, -1); }
function isContainer(value) { return typeof value == 'object' && value !== null; }
function restored(text) { return text.replace(str_reg, '\\'); }
function evaluated(expression) { return (0, eval)('(' + expression + '\n)'); }

function get(path) {
  return path.reduce(function (value, name) { return value[name]; }, globals);
}

function set(path, value) {
  'use strict';  // Makes it an error to give a member to what cannot have one.
  get(path.slice(0, -1))[path[path.length - 1]] = value;
  return typeof value == 'boolean' || typeof value == 'number' ? +!!value : 1;
}

function push(path, value) {
  if (kindOf(get(path)) != 'Array') set(path, []);
  return get(path).push(value);
}

function extended(target, source) {
  if (!isContainer(target)) return source;
  if (kindOf(target) == 'Array') return kindOf(source) == 'Array' ? target.concat(source) : target;
  if (!isContainer(source)) return target;
  Object.keys(source).forEach(function (name) {
    var known = Object.prototype.hasOwnProperty.call(target, name);
    target[name] = known ? extended(target[name], source[name]) : source[name];
  });
  return target;
}

function load(path, json) {
  da = null;
  da = JSON.parse(json);
  return holds(path);
}

function holds(path) { return +(get(path) != null); }
function getKind(path) { return get(path) == null ? 'Null' : kindOf(get(path)); }
function getText(path) { return restored(get(path).toString()); }
function getString(path) { return restored(get(path)); }
function getJson(path) { return restored(JSON.stringify(get(path))); }
function getNumber(path) { return Number(get(path)) || 0; }
function getLength(path) { return kindOf(get(path)) == 'Array' ? get(path).length : 0; }

function getNames(path) {
  var object = get(path);
  if (kindOf(object) != 'Object') return '';
  function isData(name) { return typeof object[name] != 'function'; }
  return Object.keys(object).filter(isData).join('\r\n');
}

function setText(path, text) { return set(path, text.replace(/\\/g, str_Code)); }
function setString(path, text) { return set(path, text); }
function setExpression(path, expression) { return set(path, evaluated(expression)); }
function mergeJson(path, json) { return set(path, extended(get(path), JSON.parse(json || '{}'))); }
function pushString(path, text) { return push(path, text); }
function pushExpression(path, expression) { return push(path, evaluated(expression)); }
function remove(path) { return +delete get(path.slice(0, -1))[path[path.length - 1]]; }

function removeElement(path, index) {
  get(path).splice(Number(index), 1);
  return 1;
}
)js";

}  // namespace suiming
