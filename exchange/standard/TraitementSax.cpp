#include "exchange/standard/TraitementSax.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <exception>

#include "core/base/Flux.h"
#include "core/base/Formater.h"

namespace qv {

void TTraitementSax::StartElement(const std::string&, const std::string&, const std::string&, const TAttributsSax&) {}
void TTraitementSax::EndElement(const std::string&, const std::string&, const std::string&) {}
void TTraitementSax::Characters(std::string_view) {}

void TGestionnaireErreurSax::Noter(const std::string& AMessage) {
  if (FPremierMessage.empty()) FPremierMessage = AMessage;
}
void TGestionnaireErreurSax::Warning(const std::string&) {}
void TGestionnaireErreurSax::Error(const std::string& AMessage) { Noter(AMessage); }
void TGestionnaireErreurSax::FatalError(const std::string& AMessage) {
  Noter(AMessage);
  throw ESAXException(AMessage);
}

namespace {

constexpr int KTailleBloc = 64 * 1024;

std::string Texte(const xmlChar* A) { return A ? reinterpret_cast<const char*>(A) : std::string(); }

std::string NomQualifie(const xmlChar* APrefixe, const xmlChar* ALocal) {
  return APrefixe ? Texte(APrefixe) + ":" + Texte(ALocal) : Texte(ALocal);
}

class TLecteurSaxLibxml2 : public TLecteurSax {
public:
  void Parse(const TSourceEntreeSax& ASource) override;

private:
  // The parse in progress: the first exception of a handler stops it and is raised after.
  struct TAnalyse {
    TLecteurSaxLibxml2* Lecteur = nullptr;
    xmlParserCtxtPtr Contexte = nullptr;
    std::exception_ptr Erreur;
    std::string MessageFatal;
  };

  template <class F>
  static void Appeler(void* AAnalyse, F&& AAppel) {
    auto* A = static_cast<TAnalyse*>(AAnalyse);
    if (A->Erreur) return;
    try {
      AAppel(*A->Lecteur);
    } catch (...) {
      A->Erreur = std::current_exception();
      xmlStopParser(A->Contexte);
    }
  }

  static void SurDebutDocument(void* A) {
    Appeler(A, [](TLecteurSax& L) {
      if (L.ContentHandler()) L.ContentHandler()->StartDocument();
    });
  }
  static void SurFinDocument(void* A) {
    Appeler(A, [](TLecteurSax& L) {
      if (L.ContentHandler()) L.ContentHandler()->EndDocument();
    });
  }
  static void SurDebutElement(void* A, const xmlChar* ALocal, const xmlChar* APrefixe, const xmlChar* AUri, int,
                              const xmlChar**, int ANbAttributs, int, const xmlChar** AAttributs) {
    Appeler(A, [&](TLecteurSax& L) {
      if (!L.ContentHandler()) return;
      TAttributsSax LAttributs(static_cast<size_t>(ANbAttributs));
      for (int I = 0; I < ANbAttributs; ++I) {
        const xmlChar** D = AAttributs + 5 * I;  // local name, prefix, URI, value start, value end
        LAttributs[static_cast<size_t>(I)] = {Texte(D[2]), Texte(D[0]), NomQualifie(D[1], D[0]),
                                              std::string(reinterpret_cast<const char*>(D[3]),
                                                          static_cast<size_t>(D[4] - D[3]))};
      }
      L.ContentHandler()->StartElement(Texte(AUri), Texte(ALocal), NomQualifie(APrefixe, ALocal), LAttributs);
    });
  }
  static void SurFinElement(void* A, const xmlChar* ALocal, const xmlChar* APrefixe, const xmlChar* AUri) {
    Appeler(A, [&](TLecteurSax& L) {
      if (L.ContentHandler()) L.ContentHandler()->EndElement(Texte(AUri), Texte(ALocal), NomQualifie(APrefixe, ALocal));
    });
  }
  static void SurTexte(void* A, const xmlChar* ATexte, int ALongueur) {
    Appeler(A, [&](TLecteurSax& L) {
      if (L.ContentHandler())
        L.ContentHandler()->Characters(std::string_view(reinterpret_cast<const char*>(ATexte), static_cast<size_t>(ALongueur)));
    });
  }
  static void SurErreur(void* AAnalyse, xmlErrorPtr AErreur) {
    if (!AErreur) return;
    std::string LMessage = AErreur->message ? AErreur->message : "erreur XML";
    while (!LMessage.empty() && (LMessage.back() == '\n' || LMessage.back() == ' ')) LMessage.pop_back();
    LMessage = Formater("%s (ligne %d, colonne %d)", {LMessage, AErreur->line, AErreur->int2});
    auto* A = static_cast<TAnalyse*>(AAnalyse);
    if (AErreur->level == XML_ERR_FATAL && A->MessageFatal.empty()) A->MessageFatal = LMessage;
    Appeler(AAnalyse, [&](TLecteurSax& L) {
      TGestionnaireErreurSax* G = L.ErrorHandler();
      if (!G) return;
      if (AErreur->level == XML_ERR_FATAL)
        G->FatalError(LMessage);
      else if (AErreur->level == XML_ERR_ERROR)
        G->Error(LMessage);
      else
        G->Warning(LMessage);
    });
  }
};

struct TLibererContexte {
  void operator()(xmlParserCtxtPtr C) const {
    if (C->myDoc) xmlFreeDoc(C->myDoc);
    xmlFreeParserCtxt(C);
  }
};

void TLecteurSaxLibxml2::Parse(const TSourceEntreeSax& ASource) {
  xmlSAXHandler LSax{};
  LSax.initialized = XML_SAX2_MAGIC;
  LSax.startDocument = &SurDebutDocument;
  LSax.endDocument = &SurFinDocument;
  LSax.startElementNs = &SurDebutElement;
  LSax.endElementNs = &SurFinElement;
  LSax.characters = &SurTexte;
  LSax.cdataBlock = &SurTexte;
  LSax.serror = &SurErreur;
  TAnalyse LAnalyse;
  LAnalyse.Lecteur = this;
  std::unique_ptr<xmlParserCtxt, TLibererContexte> LContexte(xmlCreatePushParserCtxt(&LSax, &LAnalyse, nullptr, 0, nullptr));
  if (!LContexte) throw ESAXException("Impossible de créer l'analyseur XML");
  LAnalyse.Contexte = LContexte.get();
  xmlCtxtUseOptions(LContexte.get(), XML_PARSE_NONET);
  // Whatever the options say, never fetch an external subset nor substitute entities.
  LContexte->loadsubset = 0;
  LContexte->replaceEntities = 0;
  const auto LArrete = [&] { return LAnalyse.Erreur || LContexte->disableSAX != 0 || !LAnalyse.MessageFatal.empty(); };
  if (TFlux* LFlux = ASource.Flux()) {
    std::vector<char> LBloc(KTailleBloc);
    while (!LArrete()) {
      const int64_t LLus = LFlux->Lire(LBloc.data(), KTailleBloc);
      if (LLus <= 0) break;
      xmlParseChunk(LContexte.get(), LBloc.data(), static_cast<int>(LLus), 0);
    }
  } else {
    const std::string& T = ASource.Texte();
    for (size_t I = 0; I < T.size() && !LArrete(); I += KTailleBloc)
      xmlParseChunk(LContexte.get(), T.data() + I, static_cast<int>(std::min<size_t>(KTailleBloc, T.size() - I)), 0);
  }
  if (!LArrete()) xmlParseChunk(LContexte.get(), nullptr, 0, 1);
  if (LAnalyse.Erreur) std::rethrow_exception(LAnalyse.Erreur);
  if (!LAnalyse.MessageFatal.empty() || !LContexte->wellFormed)
    throw ESAXException(LAnalyse.MessageFatal.empty() ? std::string("Document XML mal formé") : LAnalyse.MessageFatal);
}

}  // namespace

TPtrLecteurSax CreerLecteurSaxLibxml2() { return TPtrLecteurSax(Creer<TLecteurSaxLibxml2>()); }

}  // namespace qv
