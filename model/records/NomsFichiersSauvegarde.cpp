#include "model/records/NomsFichiersSauvegarde.h"

#include <algorithm>

#include "core/base/Chaines.h"

namespace qv {

namespace {

constexpr std::string_view KSuffixeDupl = "_dupl";

// Byte offset of the last ".", or npos: "." is one byte in UTF-8 and never inside a
// multi-byte character, so the byte search finds the same dot as the UTF-16 one.
size_t OctetDernierPoint(std::string_view S) { return S.rfind('.'); }

bool FinitParSansCasse(std::string_view ANom, std::string_view AFin) {
  if (ANom.size() < AFin.size()) return false;
  return EnMinuscules(ANom.substr(ANom.size() - AFin.size())) == EnMinuscules(AFin);
}

bool FinitParUnDe(std::string_view ANom, std::initializer_list<std::string_view> AFins) {
  return std::any_of(AFins.begin(), AFins.end(), [&](std::string_view F) { return FinitParSansCasse(ANom, F); });
}

bool EstUneDe(std::string_view AExtension, std::initializer_list<std::string_view> AExtensions) {
  const std::string LMinuscules = EnMinuscules(AExtension);
  return std::any_of(AExtensions.begin(), AExtensions.end(),
                     [&](std::string_view E) { return EnMinuscules(E) == LMinuscules; });
}

}  // namespace

std::string ExtensionNomFichier(std::string_view ANom) {
  const size_t LBarre = ANom.find_last_of('/');
  const size_t LPoint = ANom.find_last_of('.');
  if (LPoint == std::string_view::npos || (LBarre != std::string_view::npos && LPoint < LBarre)) return {};
  return std::string(ANom.substr(LPoint));
}

int32_t PositionDernierPoint(std::string_view S) { return DernierePositionCaractere(u'.', S); }

void AjouterSuffixeDupl(std::string& S) {
  const size_t LPoint = OctetDernierPoint(S);
  if (LPoint == std::string::npos)
    S += KSuffixeDupl;
  else
    S.insert(LPoint, KSuffixeDupl);
}

bool RetirerSuffixeDupl(std::string& S) {
  const size_t LPoint = OctetDernierPoint(S);
  const size_t LFin = LPoint == std::string::npos ? S.size() : LPoint;
  const std::string_view LAvant = std::string_view(S).substr(0, LFin);
  if (!LAvant.ends_with(KSuffixeDupl)) return false;
  S.erase(LFin - KSuffixeDupl.size(), KSuffixeDupl.size());
  return true;
}

bool EstExtensionArchiveSecurisee(std::string_view AExtension) {
  return EstUneDe(AExtension, {".sauvs", ".archs", ".htvds", ".hkrts", ".hqvbs", ".zips"});
}

bool EstExtensionArchiveZip(std::string_view AExtension) {
  return EstUneDe(AExtension, {".zip", ".HTVD", ".HPhotos", ".HCourriers", ".HDocJoints", ".HDocJointEtablissement",
                               ".HQVB", ".hkrt"});
}

int32_t ModeArchiveDeFichier(std::string_view ANomFichier) {
  constexpr std::string_view KArchives[] = {".arch", ".arch.zip", ".archs"};
  constexpr std::string_view KSauvegardes[] = {".sauv", ".sauv.zip", ".sauvs"};
  for (int32_t I = 0; I < 3; ++I)
    if (FinitParSansCasse(ANomFichier, KArchives[I]) || FinitParSansCasse(ANomFichier, KSauvegardes[I])) return I;
  if (FinitParUnDe(ANomFichier, {".zip", ".HTVD", ".HQVB", ".hkrt"})) return KModeArchiveZip;
  if (FinitParUnDe(ANomFichier, {".htvds", ".hkrts", ".hqvbs", ".zips"})) return KModeArchiveChiffree;
  return KModeArchiveSimple;
}

}  // namespace qv
