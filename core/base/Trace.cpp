#include "core/base/Trace.h"


#include "core/base/FluxFichier.h"
#include "core/base/Horodatage.h"

namespace qv {

namespace {

constexpr std::string_view KMarqueUtf8 = "\xEF\xBB\xBF";

std::string RemplacerSautsDeLigne(std::string_view ATexte, const std::string& ARemplacement) {
  std::string LResultat;
  size_t LDebut = 0;
  for (size_t P = ATexte.find("\r\n"); P != std::string_view::npos; P = ATexte.find("\r\n", LDebut)) {
    LResultat.append(ATexte.substr(LDebut, P - LDebut)).append(ARemplacement);
    LDebut = P + 2;
  }
  return LResultat.append(ATexte.substr(LDebut));
}

}  // namespace

TCustomTraceur::TCustomTraceur(const std::string& ANomFichier) {
  if (!ANomFichier.empty()) {
    try {
      TFluxFichier* LFichier = Creer<TFluxFichier>(ANomFichier, TypeModeFluxFichier::OuvrirOuCreer);
      FStream.reset(LFichier);
      LFichier->SetPosition(LFichier->Taille());
      return;
    } catch (const std::exception&) {
    }
  }
  FStream.reset(Creer<TFluxMemoire>());
  FEnMemoire = true;
}

std::string TCustomTraceur::TracerChaine(std::string_view AChaine) {
  if (!Actif || AChaine.empty()) return {};
  ++FLigneCourante;
  std::string LLigne;
  if (AvecNumerosDeLigne) LLigne += Formater("[ %5d ] ", {FLigneCourante});
  if (AvecDateEtHeure) {
    const TypeHorodatage H = MaintenantLocal();
    LLigne += Formater("%.2d/%.2d/%.2d %.2d:%.2d:%.2d | ",
                       {H.Jour, H.Mois, H.Annee % 100, H.Heure, H.Minute, H.Seconde});
  }
  if (FIndentation > 0) {
    const std::string LMarge(static_cast<size_t>(FIndentation * FTailleIndent), ' ');
    LLigne += LMarge + RemplacerSautsDeLigne(AChaine, "\r\n" + LMarge) + "\r\n";
  } else {
    LLigne.append(AChaine).append("\r\n");
  }
  if (FStream->Position() == 0) FStream->Ecrire(KMarqueUtf8.data(), static_cast<int64_t>(KMarqueUtf8.size()));
  FStream->Ecrire(LLigne.data(), static_cast<int64_t>(LLigne.size()));
  if (OnTraceChange) OnTraceChange(*this, LLigne);
  return LLigne;
}

std::string TCustomTraceur::TracerDebutParagraphe(int32_t, std::string_view ANomParagraphe) {
  return TracerChaine(ANomParagraphe);
}

std::string TCustomTraceur::TracerFinParagraphe(int32_t) { return {}; }

std::string TCustomTraceur::TracerAttribut(std::string_view ANomAttribut, std::string_view AValeur) {
  return TracerChaine(std::string(ANomAttribut) + " = " + std::string(AValeur));
}

void TCustomTraceur::Effacer() {
  FStream->SetTaille(0);
  FStream->SetPosition(0);
}

std::string TTraceurTexte::TracerDebutParagraphe(int32_t ATypeParagraphe, std::string_view ANomParagraphe) {
  std::string LLigne = TCustomTraceur::TracerDebutParagraphe(ATypeParagraphe, ANomParagraphe);
  SetIndentation(Indentation() + 1);
  return LLigne;
}

std::string TTraceurTexte::TracerFinParagraphe(int32_t ATypeParagraphe) {
  SetIndentation(Indentation() - 1);
  return TCustomTraceur::TracerFinParagraphe(ATypeParagraphe);
}

}  // namespace qv
