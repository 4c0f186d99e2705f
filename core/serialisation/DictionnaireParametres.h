// TDictionnaireParametres: the changed parameters of a modification command, by name, with
// typed getters. TryGet… tells whether the name is present; Get… fails with a file-reading
// error when it is not. A parameter of another type under the name is an interface error.
#pragma once

#include <string>
#include <vector>

#include "core/base/HashMap.h"
#include "core/serialisation/Parametre.h"

namespace qv {

class TDictionnaireParametres : public THashMap<std::string, TRef<ICustomParametre>> {
public:
  using THashMap::THashMap;
  // Nil when absent. Names are compared exactly.
  TRef<ICustomParametre> GetParametre(const std::string& ANomParametre) const;

  bool TryGetBooleen(const std::string& ANom, bool& AValeur) const { return TryGet<IParametreBooleen>(ANom, AValeur); }
  bool TryGetInteger(const std::string& ANom, int32_t& AValeur) const { return TryGet<IParametreInteger>(ANom, AValeur); }
  bool TryGetCardinal(const std::string& ANom, uint32_t& AValeur) const { return TryGet<IParametreCardinal>(ANom, AValeur); }
  bool TryGetString(const std::string& ANom, std::string& AValeur) const { return TryGet<IParametreString>(ANom, AValeur); }
  bool TryGetDouble(const std::string& ANom, double& AValeur) const { return TryGet<IParametreDouble>(ANom, AValeur); }
  bool TryGetDateTime(const std::string& ANom, double& AValeur) const { return TryGet<IParametreDateTime>(ANom, AValeur); }
  bool TryGetInt64(const std::string& ANom, int64_t& AValeur) const { return TryGet<IParametreInt64>(ANom, AValeur); }
  bool TryGetIntegerDynArray(const std::string& ANom, std::vector<int32_t>& AValeur) const {
    return TryGet<IParametreIntegerDynArray>(ANom, AValeur);
  }
  bool TryGetBytes(const std::string& ANom, TypeOctets& AValeur) const { return TryGet<IParametreBytes>(ANom, AValeur); }

  bool GetBooleen(const std::string& ANom) const { return Get<IParametreBooleen, bool>(ANom); }
  int32_t GetInteger(const std::string& ANom) const { return Get<IParametreInteger, int32_t>(ANom); }
  uint32_t GetCardinal(const std::string& ANom) const { return Get<IParametreCardinal, uint32_t>(ANom); }
  std::string GetString(const std::string& ANom) const { return Get<IParametreString, std::string>(ANom); }
  double GetDouble(const std::string& ANom) const { return Get<IParametreDouble, double>(ANom); }
  double GetDateTime(const std::string& ANom) const { return Get<IParametreDateTime, double>(ANom); }
  int64_t GetInt64(const std::string& ANom) const { return Get<IParametreInt64, int64_t>(ANom); }
  std::vector<int32_t> GetIntegerDynArray(const std::string& ANom) const {
    return Get<IParametreIntegerDynArray, std::vector<int32_t>>(ANom);
  }
  TypeOctets GetBytes(const std::string& ANom) const { return Get<IParametreBytes, TypeOctets>(ANom); }

private:
  template <class I, class T>
  bool TryGet(const std::string& ANom, T& AValeur) const {
    TRef<ICustomParametre> P = GetParametre(ANom);
    if (!P) return false;
    TRef<I> LType = Interroger<I>(P);
    if (!LType) LeverConversionInterface();
    AValeur = LType->GetValeur();
    return true;
  }
  template <class I, class T>
  T Get(const std::string& ANom) const {
    T LValeur{};
    if (!TryGet<I>(ANom, LValeur)) LeverNomInconnu();
    return LValeur;
  }
  [[noreturn]] static void LeverNomInconnu();
};

}  // namespace qv
